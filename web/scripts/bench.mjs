// Times the browser edition in headless Chromium, median of 9 runs each:
// cold load and load from the service worker's cache to the four-digit
// table painted, a mode switch and a Find to the new rows painted, the
// longest frame while scrolling the whole table (also at a quarter of this
// machine's speed, as on a cheap Chromebook); Explore's survey in its worker
// beside the desktop's native one, a six-digit survey with its map painted
// and a switch back to it; the print preview of the four-digit table and of
// a worksheet of 60; Practice's Enter to its verdict painted beside a plain
// text change; and what the page downloads.
//
//   node scripts/bench.mjs        (from web/, after npm run build and the
//                                  desktop's build/bin/routine_bench)
//   node scripts/bench.mjs load   (the loads only, beside a static page)
//   node scripts/bench.mjs cancel (a survey after a cancelled one only)
//   node scripts/bench.mjs survey (the surveys in the worker only)
//   node scripts/bench.mjs class  (a class of thirty's codes added, to the report painted)
//   node scripts/bench.mjs demonstrate (Demonstrate's key to the next sub-step painted)
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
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

if (process.argv[2] === 'cancel') {
  const [afterCancel, plain] = await AfterCancel(await browser.newContext());
  console.log(`Survey base 10, 12 digits right after a cancelled survey: ${ms(afterCancel)}; without one ${ms(plain)}`);
  await browser.close();
  await server.close();
  process.exit(0);
}

if (process.argv[2] === 'survey') {
  const context = await browser.newContext();
  for (const digits of [12, 20]) {
    const [first, warm] = await WorkerSurvey(context, digits);
    console.log(
      `Survey base 10, ${digits} digits in the worker: ${ms(warm)}; a new worker's first, its warm-up included: ${ms(first)}`,
    );
  }
  await browser.close();
  await server.close();
  process.exit(0);
}

// The class view: a lesson's thirty codes (tests/fixtures) added at once,
// Add to the report painted; a new class before each run.
if (process.argv[2] === 'class') {
  const page = await (await browser.newContext()).newPage();
  page.on('dialog', (dialog) => void dialog.accept());
  await page.goto(`${origin}/#class`);
  await page.waitForSelector('#Codes:focus');
  const codes = readFileSync(new URL('../../tests/fixtures/class-of-thirty.codes', import.meta.url), 'utf8');
  const times = [];
  for (let i = 0; i < Runs; ++i) {
    await page.click('#NewClassButton');
    await page.fill('#Codes', codes);
    times.push(
      await ToPainted(
        page,
        `document.getElementById('Codes').dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', ctrlKey: true, bubbles: true }));
         if (document.querySelectorAll('#ClassReport tbody tr').length !== 30) throw new Error('no report');`,
      ),
    );
  }
  console.log(`Thirty codes added, to the class report painted: ${ms(median(times))}   (target 100 ms)`);
  await browser.close();
  await server.close();
  process.exit(0);
}

// Demonstrate: a Right key on the stage to the next sub-step painted, each
// run from another sub-step of 1000 (the sorted digits, the subtraction set
// up, each column with its borrows, the difference moved up), reached
// before the clock starts.
if (process.argv[2] === 'demonstrate') {
  const page = await (await browser.newContext({ bypassCSP: true })).newPage(); // the timing helper is built from text
  await page.goto(`${origin}/#demonstrate&digits=4&start=1000`);
  await page.waitForSelector('#DemonstrateStage:focus');
  const times = [];
  for (let i = 0; i < Runs; ++i) {
    await page.keyboard.press('Home');
    for (let j = 0; j < i; ++j) {
      await page.keyboard.press('ArrowRight');
    }
    times.push(
      await ToPainted(
        page,
        `const said = document.getElementById('DemonstrateSaid').textContent;
         document.getElementById('DemonstrateStage').dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));
         if (document.getElementById('DemonstrateSaid').textContent === said) throw new Error('no sub-step');`,
      ),
    );
  }
  console.log(`Demonstrate: a key to the next sub-step painted: ${ms(median(times))}   (target 16 ms)`);
  await browser.close();
  await server.close();
  process.exit(0);
}

// The floor for a load: a static page with the same rows, as the live page
// draws them, its scripts, preloads and policy taken out (the policy
// would refuse the rows' style attributes), served beside the same files.
async function StaticPage() {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await Painted(page);
  const html = await page.evaluate(() => {
    const root = document.documentElement.cloneNode(true);
    for (const element of root.querySelectorAll(
      'script, link[rel="modulepreload"], link[rel="preload"], link[rel="manifest"], meta[http-equiv]',
    )) {
      element.remove();
    }
    delete root.dataset.build;
    return `<!doctype html>${root.outerHTML}`;
  });
  await context.close();
  const types = { '.css': 'text/css', '.png': 'image/png', '.js': 'text/javascript' };
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://here').pathname;
    if (path === '/' || path === '/index.html') {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      response.end(html);
      return;
    }
    try {
      const body = readFileSync(join('dist', path));
      response.writeHead(200, { 'content-type': types[extname(path)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return server;
}

// The first paint: the moment a page's first content is on screen, from
// the browser's trace in microseconds (the page's own paint timing comes in
// steps of 4 ms, an eighth of a load from the cache here). `load` navigates.
async function FirstPainted(page, load) {
  const file = join(tmpdir(), `numora-load-${process.pid}.json`);
  await browser.startTracing(page, { path: file, categories: ['loading', 'blink.user_timing'] });
  await load();
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  await browser.stopTracing();
  const events = JSON.parse(readFileSync(file, 'utf8')).traceEvents;
  rmSync(file);
  const paint = events.find((event) => event.name === 'firstContentfulPaint');
  const start = events.filter((event) => event.name === 'navigationStart' && event.ts <= paint.ts).at(-1);
  return (paint.ts - start.ts) / 1000;
}

// The table is on screen with the page's first paint when the page comes
// with its rows; otherwise once the script has drawn them.
const rowsInPage = readFileSync('dist/index.html', 'utf8').includes('class="grid-row"');

// The live page and the static one in turn, so that the machine's load
// moves both alike; more runs than elsewhere, as a load is short.
const LoadRuns = 21;
const staticServer = await StaticPage();
const staticOrigin = `http://127.0.0.1:${staticServer.address().port}`;
const cold = [];
const cached = [];
const coldLive = [];
const cachedLive = [];
const staticCold = [];
const staticWarm = [];
for (let i = 0; i < LoadRuns; ++i) {
  let context = await browser.newContext();
  let page = await context.newPage();
  const first = await FirstPainted(page, () => page.goto(`${origin}/`));
  coldLive.push(await Painted(page));
  cold.push(rowsInPage ? first : coldLive.at(-1));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const again = await FirstPainted(page, () => page.reload());
  cachedLive.push(await Painted(page));
  cached.push(rowsInPage ? again : cachedLive.at(-1));
  await context.close();

  context = await browser.newContext();
  page = await context.newPage();
  staticCold.push(await FirstPainted(page, () => page.goto(`${staticOrigin}/`)));
  staticWarm.push(await FirstPainted(page, () => page.reload()));
  await context.close();
}
staticServer.close();

const ratio = (page, floor) => (median(page) / median(floor)).toFixed(2);
const loads = [
  `Cold load to the four-digit table painted:        ${ms(median(cold))}; a static page with the same rows ${ms(median(staticCold))} (${ratio(
    cold,
    staticCold,
  )}x; target 1.2x); the page live ${ms(median(coldLive))}   (target 500 ms)`,
  `Load from the service worker's cache:             ${ms(median(cached))}; the static page again ${ms(median(staticWarm))} (${ratio(
    cached,
    staticWarm,
  )}x; target 1.1x); the page live ${ms(median(cachedLive))}   (target 250 ms)`,
];

if (process.argv[2] === 'load') {
  console.log(loads.join('\n'));
  console.log(
    `  runs: ${cold.map((t) => t.toFixed(0)).join(' ')} / ${cached.map((t) => t.toFixed(0)).join(' ')}; static ${staticCold
      .map((t) => t.toFixed(0))
      .join(' ')} / ${staticWarm.map((t) => t.toFixed(0)).join(' ')}`,
  );
  await browser.close();
  await server.close();
  process.exit(0);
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
    await ToPainted(
      page,
      `const f = document.getElementById('NumIO'); f.value = '${1000 + i * 997}'; document.getElementById('FindButton').click()`,
    ),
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

// Explore: the survey in the page's worker, from the request to the answer
// in hand. The first survey in a new worker is timed apart: the engine
// starts on quickly made code and swaps in its fast code only after a while.
async function WorkerSurvey(context, digits) {
  const explore = await context.newPage();
  await explore.goto(`${origin}/#explore&base=10&digits=3`);
  await explore.waitForFunction(() => /^Base 10, 3 digits:/.test(document.getElementById('Summary').textContent));
  const times = await explore.evaluate(
    async ([digits, runs]) => {
      const url = performance.getEntriesByType('resource').find((entry) => entry.name.includes('survey.worker')).name;
      const worker = new Worker(url, { type: 'module' });
      const survey = () =>
        new Promise((done) => {
          const start = performance.now();
          worker.onmessage = (event) => event.data.kind === 'done' && done(performance.now() - start);
          const english = {
            tag: 'en',
            catalogue: {},
            pseudo: false,
            separator: ',',
            first: 3,
            higher: 3,
            fewest: 4,
            decimalMark: '.',
            percentSpace: '',
          };
          worker.postMessage({ base: 10, digits, language: english });
        });
      const times = [];
      for (let i = 0; i <= runs; ++i) {
        times.push(await survey());
      }
      worker.terminate();
      return times;
    },
    [digits, Runs],
  );
  await explore.close();
  return [times[0], median(times.slice(1))];
}

// Base 10, 12 digits from the request to the survey in hand, on a page that
// has just surveyed 3 digits: right after a long survey was cancelled, and
// without one.
async function AfterCancel(context) {
  const afterCancel = [];
  const plain = [];
  for (let i = 0; i < Runs; ++i) {
    for (const cancelFirst of [true, false]) {
      const explore = await context.newPage();
      await explore.goto(`${origin}/#explore&base=10&digits=3`);
      await explore.waitForFunction(() => /^Base 10, 3 digits:/.test(document.getElementById('Summary').textContent));
      const time = await explore.evaluate(async (cancelFirst) => {
        const frame = () => new Promise((done) => requestAnimationFrame(done));
        const ask = (digits) => {
          const field = document.getElementById('Digits');
          field.value = String(digits);
          field.dispatchEvent(new Event('change'));
        };
        if (cancelFirst) {
          ask(32);
          while (document.getElementById('ProgressRow').hidden) {
            await frame();
          }
          document.getElementById('CancelButton').click();
        }
        ask(12);
        while (!document.getElementById('Summary').textContent.startsWith('Base 10, 12 digits:')) {
          await frame();
        }
        return performance
          .getEntriesByName('numora-survey')
          .filter((entry) => entry.detail === '10:12')
          .at(-1).duration;
      }, cancelFirst);
      (cancelFirst ? afterCancel : plain).push(time);
      await explore.close();
    }
  }
  return [median(afterCancel), median(plain)];
}

// From a new routine chosen to its survey and map on screen; then back to
// it after another, from what the page kept.
async function SixDigits() {
  const fresh = [];
  const again = [];
  const explore = await context.newPage();
  for (let i = 0; i < Runs; ++i) {
    await explore.goto(`${origin}/#explore&base=10&digits=3`);
    await explore.reload();
    await explore.waitForFunction(() => /^Base 10, 3 digits:/.test(document.getElementById('Summary').textContent));
    const show = (digits) =>
      explore.evaluate(async (digits) => {
        const start = performance.now();
        const field = document.getElementById('Digits');
        field.value = String(digits);
        field.dispatchEvent(new Event('change'));
        while (!document.getElementById('Summary').textContent.startsWith(`Base 10, ${digits} digits:`)) {
          await new Promise((done) => requestAnimationFrame(done));
        }
        await new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
        return performance.now() - start;
      }, digits);
    fresh.push(await show(6));
    await show(5);
    again.push(await show(6));
  }
  await explore.close();
  return [median(fresh), median(again)];
}

// From the choice to the preview laid out and painted.
async function Preview(hash, selector) {
  const times = [];
  const print = await context.newPage();
  for (let i = 0; i < Runs; ++i) {
    await print.goto(`${origin}/`);
    await print.reload();
    await print.waitForSelector('body[data-ready]');
    times.push(
      await print.evaluate(
        async ([hash, selector]) => {
          const start = performance.now();
          location.hash = hash;
          while (document.querySelector(selector) === null) {
            await new Promise((done) => setTimeout(done));
          }
          document.getElementById('PrintPreview').getBoundingClientRect(); // laid out
          await new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
          return performance.now() - start;
        },
        [hash, selector],
      ),
    );
  }
  await print.close();
  return median(times);
}

// Practice: Enter on a step with a wrong difference (the longest check) to
// the verdict painted; beside it, the floor: a static text changed and
// painted on the same page.
async function PracticeVerdict() {
  const practice = await context.newPage();
  await practice.goto(`${origin}/#practice&digits=4&count=2&seed=12`);
  await practice.waitForSelector('#ExerciseHeading:not(:empty)');
  const start = (await practice.locator('#ExerciseHeading').textContent()).match(/\d{4}/)[0];
  const digits = [...start].sort();
  const smallest = digits.join('');
  const largest = [...digits].reverse().join('');
  const wrong = String((Number(largest) - Number(smallest) + 1) % 10000).padStart(4, '0');
  const verdicts = [];
  const floor = [];
  for (let i = 0; i < Runs; ++i) {
    verdicts.push(
      await ToPainted(
        practice,
        `for (const [id, text] of [['LargestFirst', '${largest}'], ['SmallestFirst', '${smallest}'], ['Difference', '${
          wrong
        }']]) document.getElementById(id).value = text;
         document.getElementById('Difference').dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
         if (document.getElementById('StepVerdict').textContent === '') throw new Error('no verdict');`,
      ),
    );
    floor.push(
      await ToPainted(
        practice,
        `document.getElementById('StepVerdict').textContent = 'Column ${i} from the right is wrong.'`,
      ),
    );
  }
  await practice.close();
  return [median(verdicts), median(floor)];
}

const [practiceVerdict, textFloor] = await PracticeVerdict();
const [first12, worker12] = await WorkerSurvey(context, 12);
const [first20, worker20] = await WorkerSurvey(context, 20);
const [sixFresh, sixAgain] = await SixDigits();
const [afterCancel, plainSurvey] = await AfterCancel(context);
const tablePreview = await Preview('#print&digits=4', '.print-row');
const sheetPreview = await Preview('#worksheet&digits=4&count=60&seed=1', '.key-entry');
await browser.close();
await server.close();

// The desktop's own benchmarks of the same work, in the same run (median
// of 9; NaN where the desktop's build is missing).
function Desktop(program, filter) {
  const bench = `../build/bin/${program}`;
  if (!existsSync(bench)) {
    return NaN;
  }
  const out = execFileSync(
    bench,
    [
      `--benchmark_filter=${filter}`,
      '--benchmark_repetitions=9',
      '--benchmark_report_aggregates_only=true',
      '--benchmark_format=json',
    ],
    {
      encoding: 'utf8',
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    },
  );
  const result = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === 'median');
  return result.real_time * { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[result.time_unit];
}
const native12 = Desktop('routine_bench', 'BM_Survey/10/12$');
const native20 = Desktop('routine_bench', 'BM_Survey/10/20$');
const desktopSix = Desktop('explore_bench', 'BM_SurveyAndPaintSixDigits');
const desktopSwitch = Desktop('explore_bench', 'BM_SwitchToASurveyedRoutine');
const desktopTable = Desktop('print_bench', 'BM_FourDigitTablePdf');
const desktopSheet = Desktop('print_bench', 'BM_WorksheetOfSixtyPdf');

// What a first visit downloads, compressed as a server would send it.
function Files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? Files(path) : [path];
  });
}
// A visitor fetches the catalogue of the page's language only (none for
// English): the largest one is what another language adds at most.
let total = 0;
let wasm = 0;
let language = 0;
for (const file of Files('dist')) {
  // The class view comes only when a teacher first opens it, and is not kept offline.
  if (/((zxing_)?reader|numora-class|classView)-[\w-]+\.(js|wasm|css)$/.test(file)) {
    continue;
  }
  const size = file.endsWith('.png') ? statSync(file).size : gzipSync(readFileSync(file), { level: 9 }).length;
  if (/[\\/]lang[\\/]/.test(file)) {
    language = Math.max(language, size);
    continue;
  }
  total += size;
  if (file.endsWith('.wasm') || /assets\/numora-.*\.js$/.test(file)) {
    wasm += size;
  }
}

console.log(loads.join('\n'));
console.log(`Nothing done, to the next frame painted (the floor): ${ms(median(idle))}`);
console.log(`Switch 3 <-> 4 digits to the new table painted:   ${ms(median(switches))}   (target 30 ms)`);
console.log(`Find to the row painted:                          ${ms(median(finds))}   (target 16 ms)`);
console.log(
  `Longest frame scrolling the whole table:          ${ms(scroll)}; at 1/4 speed ${ms(scrollSlow)}   (target 50 ms)`,
);
console.log(
  `Survey base 10, 12 digits: worker ${ms(worker12)}, native ${ms(native12)} (${(worker12 / native12).toFixed(
    1,
  )}x; target 4x); a new worker's first, its warm-up included: ${ms(first12)}`,
);
console.log(
  `Survey base 10, 20 digits: worker ${ms(worker20)}, native ${ms(native20)} (${(worker20 / native20).toFixed(
    1,
  )}x; target 4x); a new worker's first, its warm-up included: ${ms(first20)}`,
);
console.log(
  `Base 10, six digits surveyed, its map painted:   ${ms(sixFresh)}; desktop ${ms(desktopSix)}   (target 400 ms)`,
);
console.log(
  `Back to six digits, surveyed before, painted:     ${ms(sixAgain)}; desktop ${ms(desktopSwitch)}   (target 30 ms)`,
);
console.log(`Survey base 10, 12 digits after a cancelled one: ${ms(afterCancel)}; without one ${ms(plainSurvey)}`);
console.log(
  `Print preview of the four-digit table ready:      ${ms(tablePreview)}; desktop's PDF ${ms(desktopTable)}   (target 2 s)`,
);
console.log(
  `Worksheet of 60 with its key, preview ready:      ${ms(sheetPreview)}; desktop's PDF ${ms(desktopSheet)}   (target 200 ms)`,
);
console.log(
  `Practice: Enter to the verdict painted:           ${ms(practiceVerdict)}; a static text changed and painted ${ms(textFloor)}   (target 50 ms)`,
);
console.log(
  `Everything the page downloads, compressed:        ${(total / 1024).toFixed(1)} KB, of it WebAssembly ${(wasm / 1024).toFixed(1)} KB   (target 300 KB)`,
);
console.log(
  `In another language, its catalogue at most:       +${(language / 1024).toFixed(1)} KB, ${((100 * language) / total).toFixed(1)} %   (target 10 %)`,
);
