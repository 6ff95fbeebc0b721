// The page under a fast, careless hand: random sequences of what people do
// (fast-check's model-based runs), each action after a random pause, the
// page checked against what a person expects whenever the person paused
// (one who acts at once does not look in between). A failure is said at
// once, then shrinks to its shortest sequence and prints the seed of its
// lane, which finds it again alone:
//   NUMORA_RANDOM_SEED=<seed> NUMORA_RANDOM_LANES=1 npx vitest run --config vitest.e2e.config.ts tests/e2e/random.test.ts
// The quick lane does a few hundred actions, the full lane 1,500
// (scripts/test-web-random.sh), in two lanes from a fixed seed; a long run
// sets NUMORA_RANDOM_ACTIONS and NUMORA_RANDOM_SEED=random (docs/testing.md).
import fc from 'fast-check';
import type { Browser } from 'playwright-core';
import type { PreviewServer } from 'vite';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Check, Commands, Done, NewModel, Report, type Real } from './random/actions';
import { LaunchChromium, OpenPage, ServePage } from './server';

const Actions = Number(process.env.NUMORA_RANDOM_ACTIONS ?? 1500);
// Commands drawn per fresh page; about one in five fits the view it comes in.
const PerRun = 300;
const Lanes = Number(process.env.NUMORA_RANDOM_LANES ?? 2);
// CI runs one seed, the same every time; a long run draws its own (NUMORA_RANDOM_SEED=random).
const SeedText = process.env.NUMORA_RANDOM_SEED ?? '20261216';
const Seed = SeedText === 'random' ? Math.floor(Math.random() * 2 ** 31) : Number(SeedText);
// The bounded run's actions take about 4.5 minutes; shrinking a failure
// gets what is left of 15. A long one takes as long as it takes.
const TimeLimit = Math.max(15 * 60_000, Actions * 500);

let server: PreviewServer;
let origin: string;
let browser: Browser;

beforeAll(async () => {
  ({ server, origin } = await ServePage());
  browser = await LaunchChromium();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

async function FreshPage(): Promise<Real> {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1200, height: 800 } });
  const page = await context.newPage();
  const real: Real = { page, context, errors: [], downloads: 0, done: [] };
  page.on('console', (message) => message.type() === 'error' && real.errors.push(message.text()));
  page.on('pageerror', (error) => real.errors.push(error.message));
  page.on('download', () => ++real.downloads);
  await page.goto(`${origin}/#digits=4`);
  await page.waitForSelector('body[data-ready]');
  return real;
}

// One lane: fresh pages, one after another, each through a random run of
// actions, until the lanes together have done `Actions`.
async function Lane(seed: number): Promise<void> {
  let contexts: Real[] = [];
  try {
    await fc.assert(
      fc.asyncProperty(fc.array(fc.oneof(...Commands), { minLength: PerRun / 2, maxLength: PerRun }), async (commands) => {
        if (Done.actions >= Actions || (Reported() && !Shrinking(seed))) {
          return; // the actions done, or another lane failed: fast-check's remaining runs pass at once
        }
        const real = await FreshPage();
        contexts.push(real);
        const model = NewModel();
        await Check(model, real);
        try {
          await fc.asyncModelRun(() => ({ model, real }), commands);
          await Check(model, real).catch((error: unknown) => {
            Report(real, error);
            throw new Error(`after: ${real.done.join('; ')}`, { cause: error });
          });
        } catch (error) {
          failedLane ??= seed;
          throw error;
        }
        await real.context.close();
        contexts = contexts.filter((open) => open !== real);
      }),
      // Shrinking replays whole runs: it stops in time to report what it has.
      { numRuns: Actions, seed, endOnFailure: false, verbose: 1, plugins: [fc.interruptAfterTimeLimit(TimeLimit - 4 * 60_000)] },
    );
  } finally {
    await Promise.all(contexts.map((open) => open.context.close()));
  }
}

let failedLane: number | undefined;
const Reported = (): boolean => failedLane !== undefined;
const Shrinking = (seed: number): boolean => failedLane === seed;

describe('the page under random use', () => {
  it(
    `holds through ${Actions} random actions`,
    async () => {
      // Lanes side by side: most of an action's time is the page's pauses and frames, not the processor's.
      const seeds = Array.from({ length: Lanes }, (_, lane) => Seed + lane);
      console.log(`NUMORA_RANDOM_SEED=${Seed} NUMORA_RANDOM_LANES=${Lanes} NUMORA_RANDOM_ACTIONS=${Actions} (lane seeds ${seeds.join(', ')})`);
      try {
        const lanes = await Promise.allSettled(seeds.map((seed) => Lane(seed)));
        const failed = lanes.find((lane): lane is PromiseRejectedResult => lane.status === 'rejected');
        if (failed !== undefined) {
          throw new Error(`lane NUMORA_RANDOM_SEED=${failedLane} NUMORA_RANDOM_LANES=1 failed`, { cause: failed.reason });
        }
      } finally {
        console.log(`random runs: ${Done.actions} actions`);
      }
    },
    TimeLimit,
  );
});

// Each fault the random runs found, as its shortest sequence.
describe('sequences the random runs found', () => {
  it('makes the table when the page opens on another view: going to it and finding a value shows the row', async () => {
    // open a link to Explore; Table; type 3, Enter
    const [context, page] = await OpenPage(browser, origin, '#explore&base=10&digits=4');
    await page.waitForSelector('#Summary:not(:empty)');
    await page.click('#ExploreBack');
    await page.fill('#NumIO', '3');
    await page.press('#NumIO', 'Enter');
    const current = await page.$eval('#DataSG', (grid) => document.getElementById(grid.getAttribute('aria-activedescendant') ?? '')?.textContent);
    expect(current).toBe('3');
    await context.close();
  });

  it('a print link in the other mode switches the table to it', async () => {
    // click 3 Digits; Print; reload; Table
    const [context, page] = await OpenPage(browser, origin, '#print&digits=3');
    await page.waitForSelector('.print-row');
    await page.click('#PrintBack');
    expect(await page.isChecked('#D3RadioButton')).toBe(true);
    await expect.poll(() => new URL(page.url()).hash).toBe('#digits=3');
    await context.close();
  });

  it('the browser’s Back after a language was chosen goes back to the language before', async () => {
    // choose the language de; the browser's back
    const [context, page] = await OpenPage(browser, origin, '#digits=4');
    await Promise.all([page.waitForEvent('load'), page.selectOption('#LanguageChoice', 'de')]);
    await page.waitForSelector('body[data-ready]');
    await Promise.all([page.waitForEvent('load'), page.goBack()]);
    await page.waitForSelector('body[data-ready]');
    expect(await page.evaluate(() => document.documentElement.lang)).toBe('en');
    expect(await page.locator('#FindButton').textContent()).toBe('Find');
    await expect.poll(() => new URL(page.url()).hash).toBe('#digits=4');
    await context.close();
  });

  it('Explore is busy, for screen readers too, until the survey asked for last is shown', async () => {
    // open Explore; type 17 into Base, Enter at once
    const [context, page] = await OpenPage(browser, origin, '#digits=4');
    await page.click('#ExploreButton');
    await page.waitForSelector('#ExploreView:not([hidden])');
    await page.fill('#Base', '17');
    await page.press('#Base', 'Enter');
    await page.waitForFunction(() => document.getElementById('ExploreView')!.getAttribute('aria-busy') !== 'true');
    expect(await page.locator('#Summary').textContent()).toMatch(/^Base 17, 4 digits: /);
    await context.close();
  });

  it('asking again for the routine on show while another is surveyed shows it, not the other', async () => {
    // open Explore; type 30 into Digits, Enter; type 4 into Digits, Enter at once
    const [context, page] = await OpenPage(browser, origin, '#explore&base=10&digits=4');
    await page.waitForSelector('#Summary:not(:empty)');
    await page.fill('#Digits', '30');
    await page.press('#Digits', 'Enter');
    await page.fill('#Digits', '4');
    await page.press('#Digits', 'Enter');
    await page.waitForFunction(() => document.getElementById('ExploreView')!.getAttribute('aria-busy') !== 'true');
    await page.waitForTimeout(200);
    expect(await page.locator('#Summary').textContent()).toMatch(/^Base 10, 4 digits: /);
    expect(await page.inputValue('#Digits')).toBe('4');
    await context.close();
  });

  it('a dialog closed and another control taken at once keeps the focus there', async () => {
    // open About; resize to a phone's width; press Escape in the dialog; type '5531' into the field, Enter
    // (the typing went to About's button, and Enter opened About again)
    const [context, page] = await OpenPage(browser, origin, '#digits=4');
    for (const [open, dialog] of [
      ['#AboutButton', 'InfoForm'],
      ['#FindButton', 'ErrorDisplay'], // an empty field
    ]) {
      await page.fill('#NumIO', '');
      await page.click(open);
      // Closed and the field taken in one task: the dialog's close event comes after.
      await page.evaluate((id) => {
        (document.getElementById(id) as HTMLDialogElement).close();
        (document.getElementById('NumIO') as HTMLInputElement).focus();
      }, dialog);
      await page.keyboard.type('123');
      await page.keyboard.press('Enter');
      expect(await page.inputValue('#NumIO'), dialog).toBe('123');
      expect(await page.evaluate(() => document.querySelector('dialog[open]')?.id ?? ''), dialog).toBe('');
    }
    await context.close();
  });

  it('a routine typed into Explore is asked for as the focus leaves its field, Back included', async () => {
    // open Explore; type 9 into Base; back to the table; open Explore
    const [context, page] = await OpenPage(browser, origin, '#digits=4');
    await page.click('#ExploreButton');
    await page.waitForSelector('#Summary:not(:empty)');
    await page.fill('#Base', '9');
    await page.click('#ExploreBack');
    await page.click('#ExploreButton');
    await page.waitForFunction(() => document.getElementById('ExploreView')!.getAttribute('aria-busy') !== 'true');
    // Explore opens on the table's routine, the base typed having been asked for and left.
    expect([await page.inputValue('#Base'), await page.inputValue('#Digits')]).toEqual(['10', '4']);
    expect(await page.locator('#Summary').textContent()).toMatch(/^Base 10, 4 digits: /);
    await context.close();
  });

  it('the browser’s Back as the page writes its address goes back, and the entries keep their addresses', async () => {
    // choose the language en; open Explore; type 22 into Base, Enter; the browser's back at once
    // (the survey ended as Back landed: its address was written over the entry gone back
    // to, and the hashchange after it, taken for the page's own, was lost)
    const context = await browser.newContext();
    // Holds the next hashchange back a little, as a busy page did: the page changes first.
    await context.addInitScript(() => {
      window.addEventListener('hashchange', (event) => {
        const held = window as unknown as { holdHashchange?: boolean };
        if (event.isTrusted && held.holdHashchange === true) {
          held.holdHashchange = false;
          event.stopImmediatePropagation();
          setTimeout(() => window.dispatchEvent(new HashChangeEvent('hashchange')), 200);
        }
      });
    });
    const page = await context.newPage();
    await page.goto(`${origin}/#digits=4`);
    await page.waitForSelector('body[data-ready]');
    await page.evaluate(() => (location.hash = '#digits=3')); // an entry to go back from
    await page.click('#ExploreButton');
    await page.waitForFunction(() => document.getElementById('ExploreView')!.getAttribute('aria-busy') === null && location.hash.startsWith('#explore'));
    await page.evaluate(async () => {
      (window as unknown as { holdHashchange: boolean }).holdHashchange = true;
      const landed = new Promise((done) => window.addEventListener('popstate', done, { once: true }));
      history.back();
      await landed;
      // Explore changes as a survey's end does: its address is written a frame later.
      const colour = document.getElementById('ColourChoice') as HTMLSelectElement;
      colour.value = 'attractor';
      colour.dispatchEvent(new Event('change'));
    });
    const shown = () => page.evaluate(() => [location.hash, [...document.querySelectorAll<HTMLElement>('.view')].find((view) => !view.hidden)?.id]);
    await expect.poll(shown).toEqual(['#digits=4', 'TableView']);
    await page.waitForTimeout(100);
    expect(await shown()).toEqual(['#digits=4', 'TableView']);
    await context.close();
  });

  it('the shorter table of the other mode shows its own rows where the longer one was scrolled', async () => {
    // type '6102' into the field, click Find; click 3 Digits; type '1' into the field, Enter
    // (the rows past the shorter table's end kept the four-digit rows on show, and their
    // height kept the scroll position there, so the current row was never drawn)
    const [context, page] = await OpenPage(browser, origin, '#digits=4');
    await page.fill('#NumIO', '6102');
    await page.click('#FindButton');
    await page.click('#D3RadioButton');
    const shownStarts = () =>
      page.$$eval('#DataSG .grid-body .grid-row', (rows) => rows.filter((row) => row.checkVisibility()).map((row) => Number(row.children[1].textContent)));
    const starts = await shownStarts();
    expect(starts.length).toBeGreaterThan(10);
    expect(Math.max(...starts)).toBeLessThan(1000);
    await page.fill('#NumIO', '1');
    await page.press('#NumIO', 'Enter');
    const current = await page.$eval('#DataSG', (grid) => document.getElementById(grid.getAttribute('aria-activedescendant') ?? '')?.textContent);
    expect(current).toBe('1');
    expect(await shownStarts()).toContain(1);
    await context.close();
  });

  it('a field typed back to the routine asked for shows the next routine opened', async () => {
    // open Explore; type 4 into Digits (as it was); back to the table; click 3 Digits; open Explore
    // (the field kept the 4 as typed text though it held nothing new, beside a summary of 3 digits)
    const [context, page] = await OpenPage(browser, origin, '#digits=4');
    await page.click('#ExploreButton');
    await page.waitForSelector('#Summary:not(:empty)');
    await page.fill('#Digits', '');
    await page.type('#Digits', '4');
    await page.click('#ExploreBack');
    await page.click('#D3RadioButton');
    await page.click('#ExploreButton');
    await page.waitForFunction(() => document.getElementById('ExploreView')!.getAttribute('aria-busy') === null && location.hash.startsWith('#explore'));
    expect(await page.inputValue('#Digits')).toBe('3');
    expect(await page.locator('#Summary').textContent()).toMatch(/^Base 10, 3 digits: /);
    await context.close();
  });
});
