// A new version put up while the page is open. The service worker keeps it
// waiting, so the open page goes on with the files it started with and
// never mixes two versions; a bar says the new one is ready, and a reload,
// from the bar or the browser, takes it.
import { Tr } from './language';

let waiting: ServiceWorker | null = null;

// Says a new version is ready. Also when this version's files are no longer
// served (no service worker kept them): a reload is then the way on.
export function OfferNewVersion(): void {
  const bar = document.getElementById('UpdateBar');
  if (bar === null || !bar.hidden) {
    return;
  }
  const button = document.getElementById('UpdateReloadButton')!;
  button.textContent = Tr('reload');
  button.onclick = TakeNewVersion;
  bar.hidden = false;
  // Written once shown, so that screen readers say it.
  requestAnimationFrame(() => {
    document.getElementById('UpdateNotice')!.textContent = Tr('updateReady');
  });
}

function TakeNewVersion(): void {
  if (waiting === null) {
    location.reload();
    return;
  }
  navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
  waiting.postMessage({ type: 'SKIP_WAITING' });
}

function Waiting(worker: ServiceWorker): void {
  if (navigator.serviceWorker.controller !== null) {
    waiting = worker;
    OfferNewVersion();
  } // else the first version kept: nothing to update from
}

// A reload, by the person or by the page (another language), while a new
// version waits: that is the moment to take it, before this version's
// catalogue is asked for. Returns when this version is to start after all;
// taking the new one, the page loads again first.
export async function NewVersionFirst(): Promise<void> {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:' || navigator.serviceWorker.controller === null) {
    return;
  }
  const navigation = performance.getEntriesByType('navigation')[0] as PerformanceNavigationTiming | undefined;
  if (navigation?.type !== 'reload') {
    return;
  }
  const registration = await navigator.serviceWorker.getRegistration();
  if (registration?.waiting == null) {
    return;
  }
  waiting = registration.waiting;
  // Asked while it still serves what this page loaded, Chromium's worker
  // may never hand over: ask once the page has loaded and a moment passed.
  if (document.readyState !== 'complete') {
    await new Promise((loaded) => window.addEventListener('load', loaded, { once: true }));
  }
  await new Promise((idle) => setTimeout(idle, 1000));
  TakeNewVersion();
  // Should the new version not take over after all, this one starts.
  await new Promise((starting) => setTimeout(starting, 5000));
}

// Offline once visited, and up to date on the next reload.
export async function KeepUpToDate(): Promise<void> {
  // A part of the page loaded later (Explore, Print) whose file is gone.
  window.addEventListener('vite:preloadError', OfferNewVersion);
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') {
    return;
  }
  const registration = await navigator.serviceWorker.register('./sw.js');
  if (registration.waiting !== null) {
    Waiting(registration.waiting);
  }
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    worker?.addEventListener('statechange', () => {
      if (worker.state === 'installed') {
        Waiting(worker);
      }
    });
  });
  // Browsers look for a new version when a page is opened; a page kept open
  // for days looks again whenever it is shown.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') {
      registration.update().catch(() => {});
    }
  });
}
