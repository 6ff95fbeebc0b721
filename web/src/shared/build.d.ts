// Set by the build (vite.config.ts).
declare const __NUMORA_BUILD__: string; // the version, or the build's own name
declare const __NUMORA_CATALOGUES__: Readonly<Record<string, string>>; // language → its catalogue's file
