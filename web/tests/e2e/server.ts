// Serves the built page (dist/) on a free local port for the browser tests,
// as any static host would, and starts Debian's Chromium headless: the one
// set-up of every browser test file (UseSite).
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { preview, type PreviewServer } from 'vite';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { afterAll, beforeAll } from 'vitest';

export async function ServePage(): Promise<{ server: PreviewServer; origin: string }> {
  const server = await preview({ preview: { host: '127.0.0.1', port: 0, strictPort: false }, logLevel: 'silent' });
  const address = server.httpServer.address();
  if (address === null || typeof address === 'string') {
    throw new Error('the page is not served');
  }
  return { server, origin: `http://127.0.0.1:${address.port}` };
}

// axe reads every element of the page twice (light and dark): on two busy
// cores that has taken 45 s of the suite's usual minute.
export const AxeTimeout = 150_000;

const Axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The serious and critical faults axe finds on the page as it stands, by id.
// (The context needs bypassCSP: the page's own policy refuses the script.)
export async function SeriousAccessibilityFaults(page: Page): Promise<string[]> {
  await page.addScriptTag({ content: Axe });
  return page.evaluate(async () => {
    const result = await (
      window as unknown as { axe: { run: () => Promise<{ violations: { id: string; impact: string }[] }> } }
    ).axe.run();
    return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical').map((v) => v.id);
  });
}

// Chromium as the machine has it: nothing downloaded, no calls home.
export function LaunchChromium(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// A fresh context on the page at `hash`, once the page says it is ready.
export async function OpenPage(
  browser: Browser,
  origin: string,
  hash = '',
  options: Parameters<Browser['newContext']>[0] = {},
): Promise<[BrowserContext, Page]> {
  const context = await browser.newContext({ acceptDownloads: true, ...options });
  const page = await context.newPage();
  await page.goto(`${origin}/${hash}`);
  await page.waitForSelector('body[data-ready]');
  return [context, page];
}

// What a test file's page is served from: its address, and how it stops.
export interface Served {
  origin: string;
  close(): Promise<void> | void;
}

// The set-up every browser test file shares: the page served and Chromium
// started before the file's tests, both closed after them. Its fields are
// filled in once the tests start; `Open` gives a fresh context on the page.
export interface Site {
  origin: string;
  browser: Browser;
  Open(hash?: string, options?: Parameters<Browser['newContext']>[0]): Promise<[BrowserContext, Page]>;
}

async function ServeBuiltPage(): Promise<Served> {
  const { server, origin } = await ServePage();
  return { origin, close: () => server.close() };
}

// `serve` for a server of the file's own, and `timeout` for set-up that
// builds or packs something first.
export function UseSite(serve: () => Promise<Served> = ServeBuiltPage, timeout?: number): Site {
  let served: Served | undefined;
  const site: Site = {
    origin: '',
    browser: undefined as unknown as Browser,
    Open: (hash = '', options = {}) => OpenPage(site.browser, site.origin, hash, options),
  };
  beforeAll(async () => {
    served = await serve();
    site.origin = served.origin;
    site.browser = await LaunchChromium();
  }, timeout);
  afterAll(async () => {
    await site.browser?.close();
    await served?.close();
  });
  return site;
}
