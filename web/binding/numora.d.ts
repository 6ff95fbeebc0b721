// The type of the Emscripten glue's factory; the page types the module it
// gives in src/numora.ts.
declare const createNumora: (options: { locateFile: (file: string) => string }) => Promise<unknown>;
export default createNumora;
