// A new version put up while the page is open: two builds served one after
// the other from the same address, as a host replaces a folder. The open
// page goes on with its own files only, says a new version is ready, and a
// reload takes it.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import type { Browser, BrowserContext, Page, Response } from 'playwright-core';
import { afterAll, describe, expect, it } from 'vitest';
import { UseSite } from './server';

const first = new URL('../../dist/', import.meta.url).pathname;
let second: string; // the same page built as another version
let served = first;
let missing: string[] = []; // asked for and not found

const types: Record<string, string> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// The file a path names in `folder`, as a static host finds it.
function FileOf(folder: string, path: string): string | null {
  const file = normalize(join(folder, decodeURIComponent(path === '/' ? '/index.html' : path)));
  return file.startsWith(folder) && existsSync(file) && statSync(file).isFile() ? file : null;
}

const site = UseSite(async () => {
  second = mkdtempSync(join(tmpdir(), 'numora-second-'));
  execFileSync('npx', ['vite', 'build', '--outDir', second, '--emptyOutDir', '--logLevel', 'error'], {
    cwd: new URL('../../', import.meta.url).pathname,
    env: { ...process.env, NUMORA_BUILD: 'second' },
    stdio: 'inherit',
  });
  second += '/';
  const server = createServer((request, answer) => {
    const file = FileOf(served, new URL(request.url ?? '/', 'http://x').pathname);
    if (file === null) {
      missing.push(request.url ?? '');
      answer.writeHead(404).end();
      return;
    }
    answer.writeHead(200, {
      'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    answer.end(readFileSync(file));
  });
  await new Promise<void>((listening) => server.listen(0, '127.0.0.1', listening));
  const address = server.address();
  return {
    origin: typeof address === 'object' && address !== null ? `http://127.0.0.1:${address.port}` : '',
    close: () => new Promise<void>((closed) => server.close(() => closed())),
  };
}, 180_000);

afterAll(() => {
  rmSync(second, { recursive: true, force: true });
});

// Every file the page was given, for holding against the builds. (While
// Playwright keeps the answers, the service worker has work in hand and
// cannot hand over to a new version: the page after one reads its own.)
function Record(page: Page): Response[] {
  const responses: Response[] = [];
  page.on('response', (response) => responses.push(response));
  return responses;
}

// The files given that are not, byte for byte, `folder`'s.
async function NotFrom(folder: string, responses: Response[]): Promise<string[]> {
  const others: string[] = [];
  for (const response of responses) {
    const url = new URL(response.url());
    if (url.origin !== site.origin || response.status() !== 200) {
      continue;
    }
    const file = FileOf(folder, url.pathname);
    const body = await response.body().catch(() => null);
    const hash = (bytes: Buffer): string => createHash('sha256').update(bytes).digest('hex');
    if (file === null || body === null || hash(body) !== hash(readFileSync(file))) {
      others.push(url.pathname);
    }
  }
  return others;
}

// The files the page on show loaded that are not `folder`'s. Their names
// carry their content's hash, so a name tells the version.
async function LoadedNotFrom(folder: string, page: Page): Promise<string[]> {
  const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
  return loaded
    .filter((url) => url.startsWith(site.origin) && FileOf(folder, new URL(url).pathname) === null)
    .map((url) => new URL(url).pathname);
}

async function OpenFirstVersion(
  options: Parameters<Browser['newContext']>[0] = {},
): Promise<[BrowserContext, Page, string[]]> {
  served = first;
  missing = [];
  const context = await site.browser.newContext(options);
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('body[data-ready]');
  return [context, page, errors];
}

async function Build(page: Page): Promise<string | undefined> {
  return page.evaluate(() => document.documentElement.dataset.build);
}

async function KeptForOffline(page: Page): Promise<void> {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
}

// The new version put up, and the browser looking for it as it does when a
// page is shown again.
async function PutUpSecondVersion(page: Page): Promise<void> {
  served = second;
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.update());
}

describe('a new version put up while the page is open', () => {
  it('keeps the open page on its own files, says so, and the bar takes the new one', async () => {
    const [context, page, errors] = await OpenFirstVersion();
    await KeptForOffline(page);
    const firstBuild = await Build(page);
    await PutUpSecondVersion(page);
    const bar = page.getByRole('status').filter({ hasText: 'A new version of Numora is ready.' });
    await expect.poll(() => bar.isVisible(), { timeout: 30_000 }).toBe(true);

    // Explore and Print, loaded only now: the first version's.
    const given = Record(page);
    await page.getByRole('button', { name: 'Explore', exact: true }).click();
    await page.waitForSelector('#ExploreView:not([hidden]) #Summary:not(:empty)');
    await page.click('#ExploreBack');
    await page.keyboard.press('Control+p');
    await page.waitForSelector('#PrintView:not([hidden]) .print-row');
    await page.click('#PrintBack');
    expect(await Build(page)).toBe(firstBuild);
    expect(await NotFrom(first, given)).toEqual([]);
    page.removeAllListeners('response');

    await page.getByRole('button', { name: 'Reload' }).click();
    await expect.poll(() => Build(page), { timeout: 30_000 }).toBe('second');
    await page.waitForSelector('body[data-ready]');
    expect(await page.locator('#UpdateBar').isHidden()).toBe(true);
    await page.getByRole('button', { name: 'Explore', exact: true }).click();
    await page.waitForSelector('#ExploreView:not([hidden]) #Summary:not(:empty)');
    expect(await LoadedNotFrom(second, page)).toEqual([]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('takes the new version with another language, never the new catalogue on the old page', async () => {
    const [context, page, errors] = await OpenFirstVersion();
    await KeptForOffline(page);
    await PutUpSecondVersion(page);
    await expect.poll(() => page.locator('#UpdateBar').isVisible(), { timeout: 30_000 }).toBe(true);
    await page.getByRole('combobox', { name: 'Language' }).selectOption('de');
    await expect.poll(() => Build(page), { timeout: 30_000 }).toBe('second');
    await page.waitForSelector('html[lang="de"] body[data-ready]');
    expect(await page.getByRole('button', { name: 'Suchen' }).count()).toBe(1);
    expect(await LoadedNotFrom(second, page)).toEqual([]);
    // The old version's catalogue was never asked for where it is gone.
    expect(missing).toEqual([]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('takes the new version when the person reloads', async () => {
    const [context, page, errors] = await OpenFirstVersion();
    await KeptForOffline(page);
    await PutUpSecondVersion(page);
    await expect.poll(() => page.locator('#UpdateBar').isVisible(), { timeout: 30_000 }).toBe(true);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    await expect.poll(() => Build(page), { timeout: 30_000 }).toBe('second');
    await page.waitForSelector('body[data-ready]');
    expect(await page.locator('#UpdateBar').isHidden()).toBe(true);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('offers a reload when a part of the page is no longer served, without a service worker', async () => {
    const [context, page] = await OpenFirstVersion({ serviceWorkers: 'block' });
    served = second;
    const given = Record(page);
    await page.getByRole('button', { name: 'Explore', exact: true }).click();
    await expect.poll(() => page.locator('#UpdateBar').isVisible(), { timeout: 30_000 }).toBe(true);
    expect(await NotFrom(first, given)).toEqual([]);
    await page.getByRole('button', { name: 'Reload' }).click();
    await expect.poll(() => Build(page), { timeout: 30_000 }).toBe('second');
    await context.close();
  });
});
