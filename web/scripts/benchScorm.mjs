// Times the first exercise painted, median of 9 cold loads in headless
// Chromium: the SCORM package's Practice alone (served as a platform would,
// with no platform) beside the page's own Practice at the same sheet.
//
//   node scripts/benchScorm.mjs   (from web/, after scripts/build-web.sh
//                                  and the desktop's build/bin/numora)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { unzipSync } from 'fflate';
import { chromium } from 'playwright-core';
import { preview } from 'vite';

const Runs = 9;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const numora = process.env.NUMORA ?? new URL('../../build/bin/numora', import.meta.url).pathname;

const folder = mkdtempSync(join(tmpdir(), 'numora-scorm-bench-'));
execFileSync(numora, ['--scorm', join(folder, 'sheet.zip'), '--seed', '7', '--count', '10']);
const zip = readFileSync(join(folder, 'sheet.zip'));
const files = unzipSync(zip);
const types = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
};
const packageServer = createServer((request, response) => {
  const body = files[new URL(request.url ?? '/', 'http://x').pathname.slice(1)];
  response.writeHead(body ? 200 : 404, {
    'content-type': types[extname(request.url ?? '')] ?? 'application/octet-stream',
  });
  response.end(body);
});
await new Promise((listening) => packageServer.listen(0, '127.0.0.1', listening));
const packageOrigin = `http://127.0.0.1:${packageServer.address().port}`;
const page = await preview({ preview: { host: '127.0.0.1', port: 0 }, logLevel: 'silent' });
const pageOrigin = `http://127.0.0.1:${page.httpServer.address().port}`;

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
});

// From the navigation's start to the frame after the first exercise's heading is filled.
async function FirstExercise(url) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const tab = await context.newPage();
  await tab.addInitScript(() => {
    new MutationObserver((_, observer) => {
      const heading = document.getElementById('ExerciseHeading');
      if (heading?.textContent) {
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => (window.numoraPainted = performance.now())));
      }
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
  await tab.goto(url);
  const painted = await (await tab.waitForFunction(() => window.numoraPainted)).jsonValue();
  await context.close();
  return painted;
}

const times = { page: [], package: [] };
for (let run = 0; run < Runs; ++run) {
  times.page.push(await FirstExercise(`${pageOrigin}/#practice&digits=4&count=10&seed=7`));
  times.package.push(await FirstExercise(`${packageOrigin}/scorm.html`));
}
const [own, packaged] = [median(times.page), median(times.package)];
console.log(`package: ${(zip.length / 1024).toFixed(0)} KB`);
console.log(`first exercise painted, the page's Practice: ${own.toFixed(1)} ms`);
console.log(`first exercise painted, the package:         ${packaged.toFixed(1)} ms (${(packaged / own).toFixed(2)}×)`);
await browser.close();
await page.close();
packageServer.close();
rmSync(folder, { recursive: true, force: true });
