import { createHash } from 'node:crypto';
import { readFileSync, readdirSync } from 'node:fs';
import { defineConfig, type Plugin } from 'vite';
import { VitePWA } from 'vite-plugin-pwa';
import { ReadCatalogue } from './scripts/catalogue.mjs';
import { FirstPaint } from './scripts/firstPaint.ts';
import { SharedMarkup } from './scripts/sharedMarkup.ts';

// The build's name: the version, or what NUMORA_BUILD says.
const build =
  process.env.NUMORA_BUILD ??
  (JSON.parse(readFileSync(new URL('package.json', import.meta.url), 'utf8')) as { version: string }).version;

// The desktop's catalogues (translations/numora_<language>.ts), the one home
// of every translation, as lang/<language>-<hash>.json: the page fetches only
// its own language's, and a page open while a new version is put up never
// gets the new version's under the old name.
function ReadCatalogues(): Map<string, { fileName: string; source: string }> {
  const folder = new URL('../translations/', import.meta.url);
  const plurals = JSON.parse(readFileSync(new URL('plurals.json', folder), 'utf8')) as Record<string, number[]>;
  const catalogues = new Map<string, { fileName: string; source: string }>();
  for (const file of readdirSync(folder).filter((name) => /^numora_\w+\.ts$/.test(name))) {
    const language = file.slice('numora_'.length, -'.ts'.length);
    const catalogue = ReadCatalogue(readFileSync(new URL(file, folder), 'utf8'), plurals[language]);
    const source = JSON.stringify({ ...catalogue, '\u0004build': build });
    const hash = createHash('sha256').update(source).digest('hex').slice(0, 10);
    catalogues.set(language, { fileName: `lang/${language}-${hash}.json`, source });
  }
  return catalogues;
}
const catalogues = ReadCatalogues();

function Catalogues(): Plugin {
  return {
    name: 'numora-catalogues',
    generateBundle() {
      for (const { fileName, source } of catalogues.values()) {
        this.emitFile({ type: 'asset', fileName, source });
      }
    },
  };
}

// The table's WebAssembly is fetched as soon as the page is read, not only
// once the script that asks for it has run; the survey's waits for Explore,
// the class view's for the class view.
function PreloadWasm(): Plugin {
  return {
    name: 'numora-preload-wasm',
    transformIndexHtml: {
      order: 'post',
      handler(_html, context) {
        if (!context.path.endsWith('/index.html')) {
          return []; // Practice alone (scorm.html) needs only the survey's
        }
        // By the file it was built from: the other modules' names begin alike.
        const wasm = Object.entries(context.bundle ?? {}).find(
          ([, file]) =>
            file.type === 'asset' && (file.originalFileNames ?? []).some((name) => name.endsWith('/wasm/numora.wasm')),
        )?.[0];
        return wasm === undefined
          ? []
          : [
              {
                tag: 'link',
                attrs: { rel: 'preload', href: `./${wasm}`, as: 'fetch', type: 'application/wasm', crossorigin: '' },
                injectTo: 'head',
              },
            ];
      },
    },
  };
}

// The entry script after the first screen, not in the head where Vite puts
// it: it runs only once the page is read either way (a module), but a page
// whose head names it paints its rows a few milliseconds later when it comes
// from the cache.
function ScriptAfterRows(): Plugin {
  return {
    name: 'numora-script-after-rows',
    transformIndexHtml: {
      order: 'post',
      handler(html) {
        const script = /\s*<script type="module"[^>]*><\/script>/.exec(html);
        return script === null
          ? html
          : html.replace(script[0], '').replace('</body>', `  ${script[0].trim()}\n  </body>`);
      },
    },
  };
}

// zxing-wasm, the QR reader, fetches its WebAssembly from a public CDN
// unless told otherwise; the class view always hands it the page's own
// copy, and this leaves no other host's address in what the page ships.
function QrReaderOwnCopy(): Plugin {
  return {
    name: 'numora-qr-reader',
    transform(code, id) {
      return /zxing-wasm[\\/]dist[\\/]es[\\/]share\.js$/.test(id)
        ? code.replace(/`https:\/\/[^`]*`/, 't + e')
        : undefined;
    },
  };
}

// The style sheets in each page itself, not files of their own: a page from
// the cache paints as soon as it is read, with no second file to wait for.
// The policy allows that one style by its hash, and still no style
// attribute or other style in markup; a view's own sheet, loaded with the
// view, comes from the page's origin as its scripts do. Practice alone
// (scorm.html) takes Practice's sheet in its style too, after the page's
// own as the full page loads it, and is served by a learning platform with
// no web app manifest of its own.
function StyleInPage(): Plugin {
  return {
    name: 'numora-style-in-page',
    generateBundle: {
      order: 'post',
      handler(_options, bundle) {
        const sheets = new Set<string>();
        for (const name of ['index.html', 'scorm.html']) {
          const page = bundle[name];
          if (page?.type !== 'asset') {
            continue;
          }
          const links = [
            ...String(page.source).matchAll(/<link rel="stylesheet"[^>]*\bhref="\.\/(assets\/[^"]+\.css)"[^>]*>/g),
          ];
          if (links.length === 0 || links.some((link) => bundle[link[1]]?.type !== 'asset')) {
            continue;
          }
          const entry = Object.values(bundle).find(
            (file) => file.type === 'chunk' && file.isEntry && file.facadeModuleId?.endsWith(`/${name}`),
          );
          const own = entry?.type === 'chunk' ? entry.viteMetadata?.importedCss : undefined;
          const ordered = [...links].sort((a, b) => Number(!own?.has(a[1])) - Number(!own?.has(b[1])));
          const css = ordered
            .map((link) => String((bundle[link[1]] as { source: string | Uint8Array }).source))
            .join('\n');
          const hash = createHash('sha256').update(css).digest('base64');
          let html = String(page.source).replace(links[0][0], () => `<style>${css}</style>`);
          for (const link of links.slice(1)) {
            html = html.replace(link[0], '');
          }
          html = html.replace("style-src 'self'", `style-src 'self' 'sha256-${hash}'`);
          if (name === 'scorm.html') {
            html = html.replace(/\s*<link rel="manifest"[^>]*>/, '');
          }
          page.source = html;
          links.forEach((link) => sheets.add(link[1]));
        }
        // A sheet a view loads later on the full page stays a file (its
        // loader names it beside itself, without the folder).
        const code = Object.values(bundle).map((file) => (file.type === 'chunk' ? file.code : ''));
        for (const sheet of sheets) {
          if (!code.some((text) => text.includes(`./${sheet.slice('assets/'.length)}`))) {
            delete bundle[sheet];
          }
        }
      },
    },
  };
}

// The service worker's start (scripts/sw-start.js, run before Workbox's
// code): the page and the files its head names, kept under a name that
// changes with the page, so that a load from the cache does not wait for
// the service worker.
function ServiceWorkerStart(): Plugin {
  return {
    name: 'numora-sw-start',
    generateBundle: {
      order: 'post',
      handler(_options, bundle) {
        const page = bundle['index.html'];
        if (page === undefined || page.type !== 'asset') {
          return;
        }
        const html = String(page.source);
        const files = [...html.matchAll(/<(?:link|script)\b[^>]*\b(?:href|src)="\.\/(assets\/[^"]+)"/g)].map(
          (match) => match[1],
        );
        const cache = `numora-start-${createHash('sha256').update(html).digest('hex').slice(0, 10)}`;
        const source = readFileSync(new URL('scripts/sw-start.js', import.meta.url), 'utf8')
          .replace('__START_CACHE__', JSON.stringify(cache))
          .replace('__START_FILES__', JSON.stringify(files));
        this.emitFile({ type: 'asset', fileName: 'sw-start.js', source });
      },
    },
  };
}

// A static folder any web host serves as it is: relative paths, no inline
// scripts, the one style the page's Content Security Policy allows by its
// hash, and a service worker that keeps every file for offline use.
export default defineConfig({
  base: './',
  define: {
    __NUMORA_BUILD__: JSON.stringify(build),
    __NUMORA_CATALOGUES__: JSON.stringify(
      Object.fromEntries([...catalogues].map(([language, { fileName }]) => [language, fileName])),
    ),
  },
  build: {
    target: 'es2022',
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    // The page, and Practice alone as a learning platform's package serves
    // it; the manifest says which files the package takes.
    manifest: true,
    rollupOptions: { input: { index: 'index.html', scorm: 'scorm.html' } },
  },
  plugins: [
    SharedMarkup(),
    FirstPaint(),
    PreloadWasm(),
    ScriptAfterRows(),
    Catalogues(),
    StyleInPage(),
    ServiceWorkerStart(),
    QrReaderOwnCopy(),
    VitePWA({
      injectRegister: null,
      // A new version waits until the person reloads (the page offers it):
      // an open page keeps the files it started with.
      registerType: 'prompt',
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
        // The class view (its module, and the QR reader of about 400 KB)
        // only when a teacher first opens it, then kept: a pupil's offline
        // page does not carry it.
        globIgnores: [
          '**/scorm.html',
          '**/scorm-*.js',
          '**/zxing_reader-*',
          '**/reader-*.js',
          '**/numora-class-*',
          '**/classView-*.js',
          '**/classView-*.css',
        ],
        navigateFallback: 'index.html',
        importScripts: ['sw-start.js'],
        // A language is kept once the page has spoken it, not fetched for
        // all; its name changes with its content.
        runtimeCaching: [
          {
            urlPattern: /\/lang\/[\w-]+\.json$/,
            handler: 'CacheFirst',
            options: { cacheName: 'numora-languages', expiration: { maxEntries: 16 } },
          },
          {
            urlPattern: /\/assets\/((zxing_)?reader|numora-class|classView)-[\w-]+\.(js|wasm|css)$/,
            handler: 'CacheFirst',
            options: { cacheName: 'numora-class-view', expiration: { maxEntries: 12 } },
          },
        ],
        cleanupOutdatedCaches: true,
        // The first visit is kept for offline at once; a later version
        // takes over only when the person reloads.
        clientsClaim: true,
      },
    }),
  ],
});
