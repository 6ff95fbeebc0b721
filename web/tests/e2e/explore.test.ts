// The browser edition's Explore and Print against the desktop's command
// line and its workbook, as a person and a screen reader meet them.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { AxeTimeout, UseSite } from './server';
import { ReadSheets } from './xlsx';

const Bin = process.env.NUMORA_BIN ?? fileURLToPath(new URL('../../../build/bin/', import.meta.url));
const folder = mkdtempSync(join(tmpdir(), 'numora-web-explore-'));
const site = UseSite();

const { Open } = site;

function Desktop(...args: string[]): string {
  return execFileSync(join(Bin, 'numora'), args, { encoding: 'utf8' });
}

interface DesktopSurvey {
  attractors: { members: string[]; length: string; starts: string; max_steps: string; steps: Record<string, string> }[];
}

// `numora --survey --json`, every number kept as its exact digits.
function DesktopSurvey(base: number, digits: number): DesktopSurvey {
  const json = Desktop('--survey', '--json', '--base', String(base), '--digits', String(digits));
  return JSON.parse(json.replace(/: (\d+)/g, ': "$1"')) as DesktopSurvey;
}

async function Surveyed(page: Page, summaryStart: string): Promise<void> {
  await expect
    .poll(() => page.locator('#Summary').textContent(), { timeout: 30_000 })
    .toMatch(new RegExp(`^${summaryStart}:`));
}

describe('Explore', () => {
  it.each([
    [10, 3],
    [10, 5],
    [12, 4],
    [7, 5],
  ])('shows base %i with %i digits as the desktop surveys it', async (base, digits) => {
    const [context, page] = await Open(`#explore&base=${base}&digits=${digits}`);
    await Surveyed(page, `Base ${base}, ${digits} digits`);
    const desktop = DesktopSurvey(base, digits);

    const table = await page
      .getByRole('grid', { name: 'Attractors' })
      .locator('tbody tr')
      .evaluateAll((rows) =>
        rows.map((row) => Array.from((row as HTMLTableRowElement).cells, (cell) => cell.textContent ?? '')),
      );
    expect(table.map(([members, length, starts, , most]) => [members, length, starts.replace(/,/g, ''), most])).toEqual(
      desktop.attractors.map((a) => [a.members.join(' \u2192 '), a.length, a.starts, a.max_steps]),
    );

    // The chart counts the starting values that are no repdigits, by steps.
    const expected = new Map<string, bigint>();
    for (const attractor of desktop.attractors.filter((a) => !/^0+$/.test(a.members[0]))) {
      for (const [steps, count] of Object.entries(attractor.steps)) {
        expected.set(steps, (expected.get(steps) ?? 0n) + BigInt(count));
      }
    }
    const bars = await page
      .getByRole('group', { name: 'Starting values by steps needed' })
      .getByRole('button')
      .evaluateAll((buttons) => buttons.map((button) => button.querySelector('.bar-text')?.textContent ?? ''));
    expect(
      bars.map((text) => /^(\d+) steps?: ([\d,]+) starting values/.exec(text)!.slice(1).join(':').replace(/,/g, '')),
    ).toEqual([...expected].map(([steps, count]) => `${steps}:${count}`));
    await context.close();
  });

  it('follows a number in base 12 from a link as the desktop does, and keeps the link', async () => {
    const [context, page] = await Open('#explore&base=12&digits=4&follow=3AB0');
    await Surveyed(page, 'Base 12, 4 digits');
    expect(await page.getByRole('textbox', { name: 'Follow' }).inputValue()).toBe('3AB0');
    expect(await page.locator('#PathView').textContent()).toBe(
      Desktop('--path', '3AB0', '--base', '12', '--digits', '4').trim(),
    );
    // The field takes only the base's digits.
    const follow = page.getByRole('textbox', { name: 'Follow' });
    await follow.fill('');
    await follow.pressSequentially('1c-Z9b');
    expect(await follow.inputValue()).toBe('19b');
    await expect.poll(() => new URL(page.url()).hash).toBe('#explore&base=12&digits=4&follow=19B');
    // A base the routine cannot have is answered, and the view stays as it was.
    const base = page.getByRole('spinbutton', { name: 'Base' });
    await base.fill('99');
    await base.press('Enter');
    expect(await page.locator('#Summary').textContent()).toBe('The base must be 2 to 36, not 99.');
    expect(await base.inputValue()).toBe('12');
    expect(await page.locator('#PathView').textContent()).toContain('19B');
    await context.close();
  });

  it('shows a long survey\u2019s progress, answers meanwhile, and Escape goes back to the routine before', async () => {
    const [context, page] = await Open('#explore&base=10&digits=4');
    await Surveyed(page, 'Base 10, 4 digits');
    const before = await page.locator('#Summary').textContent();
    const digits = page.getByRole('spinbutton', { name: 'Digits' });
    await digits.fill('32');
    await digits.press('Enter');
    const progress = page.getByRole('progressbar', { name: 'Survey progress' });
    await expect
      .poll(() => progress.getAttribute('aria-valuetext'))
      .toMatch(/^Surveying Base 10, 32 digits \u2026 \d+% done$/);
    // The page's own thread is free: Follow answers at once on the routine shown.
    const follow = page.getByRole('textbox', { name: 'Follow' });
    await follow.fill('3524');
    expect(await page.locator('#PathView').textContent()).toContain('Step 3 reaches the fixed point 6174.');
    await follow.press('Escape');
    expect(await progress.isVisible()).toBe(false);
    expect(await page.locator('#Summary').textContent()).toBe(before);
    expect(await digits.inputValue()).toBe('4');
    await context.close();
  });

  // Typed fast: a base typed while the digits' survey runs is not taken back
  // when that survey ends, and Enter then asks for it.
  it('keeps a base typed while a survey runs, and surveys it on Enter', async () => {
    const [context, page] = await Open('#explore&base=10&digits=4');
    await Surveyed(page, 'Base 10, 4 digits');
    const digits = page.getByRole('spinbutton', { name: 'Digits' });
    const base = page.getByRole('spinbutton', { name: 'Base' });
    await digits.fill('30');
    await digits.press('Enter');
    await base.fill('9');
    expect(await page.locator('#Summary').textContent()).not.toMatch(/^Base 10, 30 digits:/); // still running
    await Surveyed(page, 'Base 10, 30 digits');
    expect(await base.inputValue()).toBe('9');
    await base.press('Enter');
    await Surveyed(page, 'Base 9, 30 digits');
    expect(await digits.inputValue()).toBe('30');
    await expect.poll(() => new URL(page.url()).hash).toBe('#explore&base=9&digits=30');
    await context.close();
  });

  it('lists the cycles past the survey\u2019s limits as `numora --cycles` does, without counts', async () => {
    const [context, page] = await Open('#explore&base=12&digits=45');
    await Surveyed(page, 'Base 12, 45 digits');
    expect(await page.locator('#Summary').textContent()).toMatch(/; starting values are counted up to 39 digits$/);
    const desktop = JSON.parse(Desktop('--cycles', '--json', '--base', '12', '--digits', '45')) as {
      list: { members: string[]; length: number }[];
    };
    // The desktop writes members in run-length form ("4 3^247 2087"), the page every digit.
    const Digits = (text: string) =>
      text
        .split(' ')
        .map((group) => (group.includes('^') ? group[0].repeat(Number(group.slice(2))) : group))
        .join('');
    const grid = page.getByRole('grid', { name: 'Attractors' });
    const table = await grid
      .locator('tbody tr')
      .evaluateAll((rows) =>
        rows.map((row) => Array.from((row as HTMLTableRowElement).cells, (cell) => cell.textContent ?? '')),
      );
    expect(table).toEqual(
      desktop.list.map((cycle) => [cycle.members.map(Digits).join(' \u2192 '), String(cycle.length)]),
    );
    expect(
      await grid
        .getByRole('columnheader')
        .evaluateAll((cells) => cells.filter((cell) => !(cell as HTMLElement).hidden).length),
    ).toBe(2);
    expect(await page.getByRole('group', { name: 'Starting values by steps needed' }).isVisible()).toBe(false);
    expect(await page.getByRole('button', { name: 'Save\u2026' }).isDisabled()).toBe(true);
    // Back within the survey, the counts come back.
    const digits = page.getByRole('spinbutton', { name: 'Digits' });
    await digits.fill('4');
    await digits.press('Enter');
    await Surveyed(page, 'Base 12, 4 digits');
    expect(
      await grid
        .getByRole('columnheader')
        .evaluateAll((cells) => cells.filter((cell) => !(cell as HTMLElement).hidden).length),
    ).toBe(5);
    expect(await page.getByRole('button', { name: 'Save\u2026' }).isDisabled()).toBe(false);
    await context.close();
  });

  it('shows the atlas as the desktop\u2019s `numora --atlas` counts it, and opens a cell\u2019s routine from the keyboard', async () => {
    const [context, page] = await Open('#explore&base=10&digits=4');
    await Surveyed(page, 'Base 10, 4 digits');
    await page.getByRole('button', { name: 'Atlas', exact: true }).click();
    await expect
      .poll(() => page.locator('#AtlasStatus').textContent(), { timeout: 120_000 })
      .toMatch(/^Every routine in reach found/);
    const atlas = page.getByRole('grid', { name: 'Atlas' });
    const cell = (base: number, digits: number) => atlas.locator(`td[data-base="${base}"][data-digits="${digits}"]`);
    const desktop = Desktop('--atlas', '--bases', '9-10', '--digits', '3-7', '--json')
      .trim()
      .split('\n')
      .map((line) => JSON.parse(line) as { base: number; digits: number; cycles: number; single_attractor: boolean });
    for (const row of desktop) {
      expect(await cell(row.base, row.digits).textContent()).toBe(
        row.single_attractor ? `${row.cycles}\u2022` : String(row.cycles),
      );
    }
    expect(await cell(10, 4).getAttribute('aria-label')).toBe(
      'Base 10, 4 digits: 2 cycles, the longest of 1; one attractor takes every starting value but the repdigits',
    );
    await cell(10, 4).focus();
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Enter');
    await Surveyed(page, 'Base 12, 3 digits');
    expect(await page.locator('#AtlasPanel').isHidden()).toBe(true);
    await context.close();
  });

  it('saves the survey as a workbook equal to the desktop\u2019s', async () => {
    const [context, page] = await Open('#explore&base=10&digits=6');
    await Surveyed(page, 'Base 10, 6 digits');
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Save\u2026' }).click(),
    ]);
    expect(download.suggestedFilename()).toBe('Numora survey.xlsx');
    const path = join(folder, 'page-survey.xlsx');
    await download.saveAs(path);
    const desktop = join(folder, 'desktop-survey.xlsx');
    execFileSync(join(Bin, 'write_survey_workbook'), ['10', '6', desktop]);
    expect(ReadSheets(path)).toEqual(ReadSheets(desktop));
    await context.close();
  });

  it(
    'finds no serious or critical accessibility fault, light or dark',
    async () => {
      const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
      for (const colorScheme of ['light', 'dark'] as const) {
        for (const [hash, ready] of [
          ['#explore&base=10&digits=5&colour=attractor&follow=12345', '#Summary:not(:empty)'],
          ['#worksheet&digits=4&count=3&seed=7', '.key-entry'],
          ['#print&digits=3', '.print-row'],
        ]) {
          const [context, page] = await Open(hash, { colorScheme, bypassCSP: true });
          await page.waitForSelector(ready);
          await page.addScriptTag({ content: axe });
          const violations = await page.evaluate(async (wholeTable) => {
            // The table's pages are alike: the quick lane audits the first
            // two, the full lane every page (some 40 s more).
            document
              .querySelectorAll('.print-page:nth-child(n+3)')
              .forEach((page) => wholeTable || page.setAttribute('data-not-audited', ''));
            const context = { exclude: [['[data-not-audited]']] };
            type Axe = { run: (context: object) => Promise<{ violations: { id: string; impact: string }[] }> };
            const result = await (window as unknown as { axe: Axe }).axe.run(context);
            return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical').map((v) => v.id);
          }, process.env.NUMORA_LANE === 'full');
          expect(violations, `${hash} ${colorScheme}`).toEqual([]);
          await context.close();
        }
      }
    },
    AxeTimeout,
  );
});

// The text of a PDF, as a reader copies it.
function PdfText(path: string): string {
  return execFileSync('pdftotext', ['-layout', path, '-'], { encoding: 'utf8' });
}

describe('Print', () => {
  it('makes from a link the worksheet the desktop makes from the same seed, key and all', async () => {
    const [context, page] = await Open('#worksheet&digits=4&count=12&seed=2024');
    await page.waitForSelector('.key-entry');
    const shown = (await page.locator('#PrintPreview').innerText()).replace(/\s+/g, ' ');
    const pdf = join(folder, 'desktop-worksheet.pdf');
    Desktop('--worksheet', pdf, '--digits', '4', '--count', '12', '--seed', '2024');
    const printed = PdfText(pdf).replace(/\s+/g, ' ');
    const exercises = (text: string) => [...text.matchAll(/\d+\. Start with \d{4}/g)].map((m) => m[0]);
    const key = (text: string) =>
      [...text.matchAll(/\d+\. \d{4}:|\d{4} \u2212 \d{4} = \d+[,;]|\d+ steps? needed/g)].map((m) => m[0]);
    expect(exercises(shown)).toHaveLength(12);
    expect(exercises(shown)).toEqual(exercises(printed));
    expect(key(shown)).toEqual(key(printed));
    expect(shown).toContain('Seed 2024');
    await context.close();
  });

  it('prints all 990 rows of the three-digit table in order, under a header on every page', async () => {
    const [context, page] = await Open('#print&digits=3');
    await page.waitForSelector('.print-row');
    await page.emulateMedia({ media: 'print' });
    const path = join(folder, 'page-table.pdf');
    await page.pdf({ path, format: 'A4', preferCSSPageSize: true });
    const pages = PdfText(path)
      .split('\f')
      .filter((text) => text.trim() !== '');
    expect(pages.length).toBeGreaterThan(10);
    const orders: number[] = [];
    pages.forEach((text, i) => {
      const lines = text.split('\n').map((line) => line.trim().split(/\s+/));
      const header = lines.findIndex(
        (words) =>
          words.join(' ') ===
          'Order Start Value Cycle 1 Cycle 2 Cycle 3 Cycle 4 Cycle 5 Cycle 6 Cycle 7 Cycle 8 Cycles Needed',
      );
      expect(header, `page ${i + 1}`).toBeGreaterThan(0);
      expect(text).toContain(`page ${i + 1} of ${pages.length}`);
      for (const words of lines.slice(header + 1)) {
        if (words.length === 11) {
          orders.push(Number(words[0]));
        }
      }
    });
    expect(orders).toEqual(Array.from({ length: 990 }, (_, i) => i + 1));
    await context.close();
  });
});

// Faults the random runs found (tests/e2e/random.test.ts), each as its shortest
// sequence of actions, in the comment at its start.
describe('sequences the random runs found', () => {
  it('Explore is busy, for screen readers too, until the survey asked for last is shown', async () => {
    // open Explore; type 17 into Base, Enter at once
    const [context, page] = await site.Open('#digits=4');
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
    const [context, page] = await site.Open('#explore&base=10&digits=4');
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

  it('a routine typed into Explore is asked for as the focus leaves its field, Back included', async () => {
    // open Explore; type 9 into Base; back to the table; open Explore
    const [context, page] = await site.Open('#digits=4');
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
    const context = await site.browser.newContext();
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
    await page.goto(`${site.origin}/#digits=4`);
    await page.waitForSelector('body[data-ready]');
    await page.evaluate(() => (location.hash = '#digits=3')); // an entry to go back from
    await page.click('#ExploreButton');
    await page.waitForFunction(
      () =>
        document.getElementById('ExploreView')!.getAttribute('aria-busy') === null &&
        location.hash.startsWith('#explore'),
    );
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
    const shown = () =>
      page.evaluate(() => [
        location.hash,
        [...document.querySelectorAll<HTMLElement>('.view')].find((view) => !view.hidden)?.id,
      ]);
    await expect.poll(shown).toEqual(['#digits=4', 'TableView']);
    await page.waitForTimeout(100);
    expect(await shown()).toEqual(['#digits=4', 'TableView']);
    await context.close();
  });

  it('a field typed back to the routine asked for shows the next routine opened', async () => {
    // open Explore; type 4 into Digits (as it was); back to the table; click 3 Digits; open Explore
    // (the field kept the 4 as typed text though it held nothing new, beside a summary of 3 digits)
    const [context, page] = await site.Open('#digits=4');
    await page.click('#ExploreButton');
    await page.waitForSelector('#Summary:not(:empty)');
    await page.fill('#Digits', '');
    await page.type('#Digits', '4');
    await page.click('#ExploreBack');
    await page.click('#D3RadioButton');
    await page.click('#ExploreButton');
    await page.waitForFunction(
      () =>
        document.getElementById('ExploreView')!.getAttribute('aria-busy') === null &&
        location.hash.startsWith('#explore'),
    );
    expect(await page.inputValue('#Digits')).toBe('3');
    expect(await page.locator('#Summary').textContent()).toMatch(/^Base 10, 3 digits: /);
    await context.close();
  });
});
