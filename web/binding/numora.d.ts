// The type of the Emscripten glue's factory; the page types the module it
// gives in src/numora.ts. `instantiateWasm` instantiates from a module the
// page compiled before, instead of fetching and compiling it again.
declare const createNumora: (options: {
  locateFile?: (file: string) => string;
  instantiateWasm?: (
    imports: WebAssembly.Imports,
    receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
  ) => object;
}) => Promise<unknown>;
export default createNumora;
