import { readFileSync, readdirSync } from 'node:fs';
import { defineConfig, type Plugin } from 'vite';
import { VitePWA } from 'vite-plugin-pwa';
import { ReadCatalogue } from './scripts/catalogue.mjs';

// The desktop's catalogues (translations/numora_<language>.ts), the one home
// of every translation, as lang/<language>.json: the page fetches only its
// own language's.
function Catalogues(): Plugin {
  const folder = new URL('../translations/', import.meta.url);
  return {
    name: 'numora-catalogues',
    generateBundle() {
      const plurals = JSON.parse(readFileSync(new URL('plurals.json', folder), 'utf8')) as Record<string, number[]>;
      for (const file of readdirSync(folder).filter((name) => /^numora_\w+\.ts$/.test(name))) {
        const language = file.slice('numora_'.length, -'.ts'.length);
        const catalogue = ReadCatalogue(readFileSync(new URL(file, folder), 'utf8'), plurals[language]);
        this.emitFile({ type: 'asset', fileName: `lang/${language}.json`, source: JSON.stringify(catalogue) });
      }
    },
  };
}

// The table's WebAssembly is fetched as soon as the page is read, not only
// once the script that asks for it has run; the survey's waits for Explore.
function PreloadWasm(): Plugin {
  return {
    name: 'numora-preload-wasm',
    transformIndexHtml: {
      order: 'post',
      handler(_html, context) {
        const wasm = Object.keys(context.bundle ?? {}).find((name) => name.endsWith('.wasm') && !name.includes('explore'));
        return wasm === undefined
          ? []
          : [{ tag: 'link', attrs: { rel: 'preload', href: `./${wasm}`, as: 'fetch', type: 'application/wasm', crossorigin: '' }, injectTo: 'head' }];
      },
    },
  };
}

// A static folder any web host serves as it is: relative paths, no inline
// scripts or styles (the page's Content Security Policy allows none), and a
// service worker that keeps every file for offline use.
export default defineConfig({
  base: './',
  build: {
    target: 'es2022',
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
  },
  plugins: [
    PreloadWasm(),
    Catalogues(),
    VitePWA({
      injectRegister: null,
      registerType: 'autoUpdate',
      filename: 'sw.js',
      manifest: {
        name: 'Numora',
        short_name: 'Numora',
        description: 'The Kaprekar routine for three- and four-digit numbers.',
        start_url: './',
        scope: './',
        display: 'standalone',
        background_color: '#f0f0f0',
        theme_color: '#0a64c8',
        icons: [
          { src: 'icons/icon-192.png', sizes: '192x192', type: 'image/png' },
          { src: 'icons/icon-512.png', sizes: '512x512', type: 'image/png' },
        ],
      },
      workbox: {
        globPatterns: ['**/*.{html,js,css,wasm,png,webmanifest}'],
        navigateFallback: 'index.html',
        // A language is kept once the page has spoken it, not fetched for all.
        runtimeCaching: [{ urlPattern: /\/lang\/\w+\.json$/, handler: 'StaleWhileRevalidate', options: { cacheName: 'numora-languages' } }],
        cleanupOutdatedCaches: true,
      },
    }),
  ],
});
