// Times the browser edition in headless Chromium, median of 9 runs each:
// cold load and load from the service worker's cache to the four-digit
// table painted, a mode switch and a Find to the new rows painted, the
// longest frame while scrolling the whole table (also at a quarter of this
// machine's speed, as on a cheap Chromebook), and what the page downloads.
//
//   node scripts/bench.mjs        (from web/, after npm run build)
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { preview } from 'vite';

const Runs = 9;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

const server = await preview({ preview: { host: '127.0.0.1', port: 0 }, logLevel: 'silent' });
const origin = `http://127.0.0.1:${server.httpServer.address().port}`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

async function Painted(page) {
  await page.waitForFunction(() => performance.getEntriesByName('numora-table-painted').length > 0);
  return page.evaluate(() => performance.getEntriesByName('numora-table-painted')[0].startTime);
}

// Milliseconds from `action` in the page to the frame after it painted.
async function ToPainted(page, action) {
  return page.evaluate(async (body) => {
    const start = performance.now();
    new Function(body)();
    await new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
    return performance.now() - start;
  }, action);
}

const cold = [];
const cached = [];
for (let i = 0; i < Runs; ++i) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  cold.push(await Painted(page));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.reload();
  cached.push(await Painted(page));
  await context.close();
}

const context = await browser.newContext({ bypassCSP: true }); // the timing helper is built from text
const page = await context.newPage();
await page.goto(`${origin}/`);
await Painted(page);
const switches = [];
const finds = [];
const idle = [];
for (let i = 0; i < Runs; ++i) {
  idle.push(await ToPainted(page, ''));
  switches.push(await ToPainted(page, "document.getElementById('D3RadioButton').click()"));
  switches.push(await ToPainted(page, "document.getElementById('D4RadioButton').click()"));
  finds.push(
    await ToPainted(page, `const f = document.getElementById('NumIO'); f.value = '${1000 + i * 997}'; document.getElementById('FindButton').click()`),
  );
}

// Scrolls the whole table a screenful a frame and keeps the longest frame.
async function LongestScrollFrame(throttle) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  const longest = await page.evaluate(async () => {
    const grid = document.getElementById('DataSG');
    grid.scrollTop = 0;
    let last = await new Promise((done) => requestAnimationFrame(done));
    let worst = 0;
    while (grid.scrollTop + grid.clientHeight < grid.scrollHeight - 1) {
      grid.scrollTop += grid.clientHeight;
      const now = await new Promise((done) => requestAnimationFrame(done));
      worst = Math.max(worst, now - last);
      last = now;
    }
    return worst;
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  return longest;
}
const scroll = await LongestScrollFrame(1);
const scrollSlow = await LongestScrollFrame(4);
await browser.close();
await server.close();

// What a first visit downloads, compressed as a server would send it.
function Files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? Files(path) : [path];
  });
}
let total = 0;
let wasm = 0;
for (const file of Files('dist')) {
  const size = file.endsWith('.png') ? statSync(file).size : gzipSync(readFileSync(file), { level: 9 }).length;
  total += size;
  if (file.endsWith('.wasm') || /assets\/numora-.*\.js$/.test(file)) {
    wasm += size;
  }
}

console.log(`Cold load to the four-digit table painted:        ${ms(median(cold))}   (target 500 ms)`);
console.log(`Load from the service worker's cache:             ${ms(median(cached))}   (target 250 ms)`);
console.log(`Nothing done, to the next frame painted (the floor): ${ms(median(idle))}`);
console.log(`Switch 3 <-> 4 digits to the new table painted:   ${ms(median(switches))}   (target 30 ms)`);
console.log(`Find to the row painted:                          ${ms(median(finds))}   (target 16 ms)`);
console.log(`Longest frame scrolling the whole table:          ${ms(scroll)}; at 1/4 speed ${ms(scrollSlow)}   (target 50 ms)`);
console.log(`Everything the page downloads, compressed:        ${(total / 1024).toFixed(1)} KB, of it WebAssembly ${(wasm / 1024).toFixed(1)} KB   (target 300 KB)`);
