// Runs in the service worker before Workbox's own code. The page and the
// files its first screen needs are served straight from a cache of their
// own, without waking the service worker (the browser's static routes), so
// a load from the cache costs what a load from the browser's own cache does;
// everything else goes through Workbox as before. Each version keeps its
// files under a name of its own: a new version waiting for the person's
// reload never serves its page to the old one's files.
const StartCache = __START_CACHE__;
const StartFiles = __START_FILES__; // beside the page, as it names them
const scope = new URL(self.registration.scope);

// Kept without Vary, so that a request with other headers (a module
// script's Origin) finds it, as Workbox's precache does.
async function Keep(cache, url, keys) {
  const response = await fetch(url, { cache: 'reload' });
  if (!response.ok) {
    throw new Error(`${url}: ${response.status}`);
  }
  const headers = new Headers(response.headers);
  headers.delete('Vary');
  const body = await response.arrayBuffer();
  for (const key of keys) {
    await cache.put(key, new Response(body, { status: 200, headers }));
  }
}

async function Routes(event) {
  const page = (pathname) => ({ requestMode: 'navigate', urlPattern: new URLPattern({ pathname, search: '' }) });
  const fromCache = { cacheName: StartCache };
  const routes = [
    { condition: page(scope.pathname), source: fromCache },
    { condition: page(`${scope.pathname}index.html`), source: fromCache },
    ...StartFiles.map((file) => ({
      condition: { urlPattern: new URLPattern({ pathname: new URL(file, scope).pathname }) },
      source: fromCache,
    })),
  ];
  try {
    await event.addRoutes(routes);
  } catch {
    // A browser without these routes serves everything through Workbox.
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(StartCache);
      const index = new URL('index.html', scope).href;
      await Keep(cache, index, [scope.href, index]);
      for (const file of StartFiles) {
        const url = new URL(file, scope).href;
        await Keep(cache, url, [url]);
      }
      if (typeof event.addRoutes === 'function') {
        await Routes(event);
      }
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith('numora-start-') && name !== StartCache)
            .map((name) => caches.delete(name)),
        ),
      ),
  );
});
