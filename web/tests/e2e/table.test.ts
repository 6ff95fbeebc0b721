// The browser edition's table, Find, Save and About against the desktop's,
// as a person and a screen reader meet them: roles, names and keys.
import { execFileSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import { AxeTimeout, SeriousAccessibilityFaults, UseSite } from './server';
import { ReadFirstSheet, type SheetCell } from './xlsx';

const Numora = process.env.NUMORA ?? fileURLToPath(new URL('../../../build/bin/numora', import.meta.url));
const folder = mkdtempSync(join(tmpdir(), 'numora-web-'));
const site = UseSite();
// The desktop's workbook of each mode: what the page must show and save.
const desktop = new Map<number, Map<string, SheetCell>>();

beforeAll(async () => {
  for (const digits of [3, 4]) {
    const path = join(folder, `desktop-${digits}.xlsx`);
    execFileSync(Numora, ['--save', path, '--digits', String(digits)]);
    desktop.set(digits, ReadFirstSheet(path));
  }
});

const { Open } = site;

function DesktopCell(digits: number, column: number, row: number): string {
  return desktop.get(digits)!.get(`${String.fromCharCode(65 + column)}${row + 1}`)?.text ?? '';
}

// The rows drawn on the page, by their row in the table (0: the header).
async function DrawnRows(page: Page): Promise<Map<number, string[]>> {
  const rows = await page.$$eval('#DataSG [role="row"]:not([hidden])', (elements) =>
    elements.map((row) => [
      Number(row.getAttribute('aria-rowindex')) - 1,
      Array.from(row.children, (cell) => cell.textContent ?? ''),
    ]),
  );
  return new Map(rows as [number, string[]][]);
}

async function ExpectDesktopRows(page: Page, digits: number): Promise<void> {
  const rows = await DrawnRows(page);
  expect(rows.size).toBeGreaterThan(10);
  for (const [row, cells] of rows) {
    expect(cells, `row ${row}`).toEqual(cells.map((_, column) => DesktopCell(digits, column, row)));
  }
}

// The current cell, as a screen reader finds it, and whether a sighted user
// sees it: whole, below the header row, inside the grid's view.
async function CurrentCell(page: Page): Promise<{ row: number; text: string; inView: boolean }> {
  return page.$eval('#DataSG', (grid) => {
    const cell = document.getElementById(grid.getAttribute('aria-activedescendant') ?? '');
    const view = grid.getBoundingClientRect();
    const header = grid.querySelector('[role="columnheader"]')!.getBoundingClientRect();
    const box = cell?.getBoundingClientRect();
    const inView = box !== undefined && box.top >= header.bottom - 1 && box.bottom <= view.bottom + 1;
    return {
      row: Number(cell?.parentElement?.getAttribute('aria-rowindex')) - 1,
      text: cell?.textContent ?? '',
      inView,
    };
  });
}

describe('the table', () => {
  it('equals the desktop\u2019s in both modes, back and forth', async () => {
    const [context, page] = await Open();
    const info = page.getByRole('status');
    await expect.poll(() => info.textContent()).toBe('The numora is 6174');
    await ExpectDesktopRows(page, 4);

    await page.getByRole('radio', { name: '3 Digits' }).click();
    expect(await info.textContent()).toBe('The numora is 495');
    expect(await page.getByRole('textbox', { name: 'Start value' }).inputValue()).toBe('998');
    expect(await page.getByRole('grid').getAttribute('aria-rowcount')).toBe('991');
    await ExpectDesktopRows(page, 3);

    await page.getByRole('radio', { name: '4 Digits' }).click();
    expect(await page.getByRole('grid').getAttribute('aria-rowcount')).toBe('9991');
    await page.getByRole('grid').press('Control+End');
    expect((await CurrentCell(page)).row).toBe(9990);
    await ExpectDesktopRows(page, 4);
    await context.close();
  });

  it('saves a workbook that reads back cell for cell as the desktop\u2019s', async () => {
    const [context, page] = await Open();
    for (const digits of [4, 3]) {
      await page.getByRole('radio', { name: `${digits} Digits` }).click();
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', { name: 'Save' }).click(),
      ]);
      expect(download.suggestedFilename()).toBe('Numora.xlsx');
      const path = join(folder, `page-${digits}.xlsx`);
      await download.saveAs(path);
      expect(ReadFirstSheet(path)).toEqual(desktop.get(digits));
    }
    await context.close();
  });

  it('explains a cycle cell on hover and copies a selection as tab-separated lines', async () => {
    const [context, page] = await Open('', { permissions: ['clipboard-read', 'clipboard-write'] });
    const cycle = page.locator('#DataSG [aria-rowindex="2"] [aria-colindex="3"]');
    await cycle.hover();
    expect(await cycle.getAttribute('title')).toBe('9998 \u2212 8999 = 0999');
    await cycle.click();
    expect(await page.locator('#Explanation').textContent()).toBe('9998 \u2212 8999 = 0999');
    await page.getByRole('grid').press('Shift+ArrowRight');
    await page.getByRole('grid').press('Shift+ArrowDown');
    await page.getByRole('grid').press('Control+c');
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('999\t8991\n1998\t8082');
    await context.close();
  });
});

describe('Find', () => {
  const cases = [
    { digits: 4, text: '6174', info: 'Target is found', row: 3822 },
    { digits: 4, text: '$3E7', info: 'Target is found', row: 8992 },
    { digits: 4, text: '1111', info: 'Input is invalid: all digits are equal', row: 1 },
    { digits: 4, text: '10000', info: 'Input is out of range', row: 1 },
    { digits: 3, text: '495', info: 'Target is found', row: 500 },
    { digits: 3, text: '999', info: 'Input is out of range', row: 1 },
  ];
  it.each(cases)('$text in $digits digits: $info', async ({ digits, text, info, row }) => {
    const [context, page] = await Open();
    await page.getByRole('radio', { name: `${digits} Digits` }).click();
    const field = page.getByRole('textbox', { name: 'Start value' });
    await field.fill(text);
    await field.press('Enter');
    expect(await page.getByRole('status').textContent()).toBe(info);
    const current = await CurrentCell(page);
    expect(current.row).toBe(row);
    expect(current.text).toBe(DesktopCell(digits, 1, row));
    expect(current.inView).toBe(true);
    await context.close();
  });

  it('says a text is no integer in an alert, then gives the field its focus back', async () => {
    const [context, page] = await Open();
    const field = page.getByRole('textbox', { name: 'Start value' });
    await field.fill('12.5');
    await page.getByRole('button', { name: 'Find' }).click();
    const alert = page.getByRole('alertdialog', { name: 'Numora' });
    expect(await alert.textContent()).toContain("'12.5' is not a valid integer value.");
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('OK');
    await page.keyboard.press('Enter');
    expect(await alert.isVisible()).toBe(false);
    // The field takes the focus on the dialog's close event, a task later.
    await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe('NumIO');
    expect(await page.getByRole('status').textContent()).toBe('The numora is 6174');
    await context.close();
  });

  it('keeps the field to the texts the desktop\u2019s field takes', async () => {
    const [context, page] = await Open();
    const field = page.getByRole('textbox', { name: 'Start value' });
    await field.fill('');
    await field.pressSequentially('99a8,8 ');
    expect(await field.inputValue()).toBe('9988');
    await context.close();
  });
});

describe('the keyboard and screen readers', () => {
  it('walks the page with Tab, the grid keys and the shortcuts', async () => {
    const [context, page] = await Open();
    const focused = () =>
      page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.id);
    await page.getByRole('button', { name: 'Save' }).focus();
    const order = [];
    for (let i = 0; i < 11; ++i) {
      await page.keyboard.press('Tab');
      order.push(await focused());
    }
    expect(order).toEqual([
      'PrintViewButton',
      'FindButton',
      'Start value',
      'D4RadioButton',
      'ExploreButton',
      'PracticeButton',
      'DemonstrateButton',
      'ClassButton',
      'AboutButton',
      'LanguageChoice',
      'Table',
    ]);

    const grid = page.getByRole('grid');
    const moves: [string, number][] = [
      ['ArrowDown', 2],
      ['PageDown', 0],
      ['Control+End', 9990],
      ['ArrowUp', 9989],
      ['Control+Home', 1],
    ];
    for (const [key, row] of moves) {
      await grid.press(key);
      const current = await CurrentCell(page);
      if (row > 0) {
        expect(current.row, key).toBe(row);
      } else {
        expect(current.row, key).toBeGreaterThan(10);
      }
    }
    await grid.press('End');
    expect(await page.$eval('#DataSG', (g) => g.getAttribute('aria-activedescendant'))).toBe('cell-1-10');

    await page.keyboard.press('Control+f');
    expect(await focused()).toBe('Start value');
    expect(
      await page.$eval('#NumIO', (f) => [(f as HTMLInputElement).selectionStart, (f as HTMLInputElement).selectionEnd]),
    ).toEqual([0, 4]);

    for (const key of ['Escape', 'Enter']) {
      await page.keyboard.press('F1');
      const about = page.getByRole('dialog', { name: 'About' });
      expect(await about.textContent()).toContain('There are 990 starting values for 3');
      await page.keyboard.press(key);
      expect(await about.isVisible(), key).toBe(false);
    }
    await context.close();
  });

  it(
    'finds no serious or critical accessibility fault, light or dark',
    async () => {
      for (const colorScheme of ['light', 'dark'] as const) {
        // The audit's script is injected: the page's own policy would refuse it.
        const [context, page] = await Open('#digits=3&start=495', { colorScheme, bypassCSP: true });
        const violations = await SeriousAccessibilityFaults(page);
        expect(violations, colorScheme).toEqual([]);
        await context.close();
      }
    },
    AxeTimeout,
  );
});

describe('the page as a site', () => {
  it('opens a link in three digits on its row, follows what is shown, and ignores a bad link', async () => {
    const [context, page] = await Open('#digits=3&start=495');
    expect(await page.getByRole('radio', { name: '3 Digits' }).isChecked()).toBe(true);
    expect(await CurrentCell(page)).toEqual({ row: 500, text: '495', inView: true });
    await expect.poll(() => new URL(page.url()).hash).toBe('#digits=3&start=495');
    await page.getByRole('radio', { name: '4 Digits' }).click();
    await expect.poll(() => new URL(page.url()).hash).toBe('#digits=4');

    await page.goto(`${site.origin}/#digits=%3Cimg%20src=x%20onerror=alert(1)%3E&start=%3Cb%3E`);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    expect(await page.getByRole('radio', { name: '4 Digits' }).isChecked()).toBe(true);
    expect(await page.locator('#DataSG img, #DataSG b').count()).toBe(0);
    await context.close();
  });

  it('asks nothing of any other origin and breaks none of its own policy', async () => {
    const context = await site.browser.newContext();
    const page = await context.newPage();
    const foreign: string[] = [];
    page.on('request', (request) => {
      if (!request.url().startsWith(site.origin) && !request.url().startsWith('blob:')) {
        foreign.push(request.url());
      }
    });
    const refused: string[] = [];
    page.on('console', (message) => {
      if (/Content Security Policy/i.test(message.text())) {
        refused.push(message.text());
      }
    });
    await page.goto(`${site.origin}/`);
    await page.waitForSelector('body[data-ready]');
    await page.getByRole('button', { name: 'About' }).click();
    expect(foreign).toEqual([]);
    expect(refused).toEqual([]);
    await context.close();
  });

  it('comes from its cache without waiting for the service worker, once visited', async () => {
    const [context, page] = await Open();
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    // The page (its style within it), its script and the table's WebAssembly, each by the
    // browser's own route to the cache.
    const sources = await page.evaluate(() =>
      [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
        .filter(
          (entry) =>
            entry.entryType === 'navigation' || /\/assets\/index-|\/assets\/numora-[\w-]+\.wasm$/.test(entry.name),
        )
        .map(
          (entry) => (entry as PerformanceResourceTiming & { workerFinalSourceType?: string }).workerFinalSourceType,
        ),
    );
    expect(sources).toEqual(['cache', 'cache', 'cache']);
    await context.close();
  });

  it('opens again with the network cut, once visited', async () => {
    const [context, page] = await Open();
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    // Controlled once the worker has claimed the page.
    await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    expect(await page.getByRole('status').textContent()).toBe('The numora is 6174');
    await context.close();
  });

  // Each view's sheet comes with the view: a view shown before its sheet has
  // arrived would flash unstyled, and one the policy or the cache left out
  // would stay so.
  it('shows each view styled from the moment it opens, with the network cut too', async () => {
    const [context, page] = await Open();
    const refused: string[] = [];
    page.on('console', (message) => {
      if (/Content Security Policy/i.test(message.text())) {
        refused.push(message.text());
      }
    });
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    // A rule of each view's own sheet, as the view's element computes it.
    const views: [string, string, string, string, string][] = [
      ['Explore', 'ExploreView', '.explore-body', 'overflow-y', 'auto'],
      ['Practice', 'PracticeView', '.practice-body', 'overflow-y', 'auto'],
      ['Print', 'PrintView', '.preview-scroll', 'overflow-y', 'auto'],
      ['Demonstrate', 'DemonstrateView', '.demonstrate-stage', 'display', 'grid'],
    ];
    for (const [button, view, selector, property, value] of views) {
      // Read in the same task as the view is shown, before it is painted.
      const shown = page.evaluate(
        ([view, selector, property]) =>
          new Promise<string>((resolve) => {
            const element = document.getElementById(view)!;
            const observer = new MutationObserver(() => {
              if (!element.hidden) {
                observer.disconnect();
                resolve(getComputedStyle(element.querySelector(selector)!).getPropertyValue(property));
              }
            });
            observer.observe(element, { attributes: true, attributeFilter: ['hidden'] });
          }),
        [view, selector, property],
      );
      await page.getByRole('button', { name: button, exact: true }).first().click();
      expect(await shown, view).toBe(value);
      await page.locator(`#${view}`).getByRole('button', { name: 'Table', exact: true }).click();
      await page.waitForSelector('#TableView:not([hidden])');
    }
    expect(refused).toEqual([]);
    await context.close();
  });
});

// Faults the random runs found (tests/e2e/random.test.ts), each as its shortest
// sequence of actions, in the comment at its start.
describe('sequences the random runs found', () => {
  it('makes the table when the page opens on another view: going to it and finding a value shows the row', async () => {
    // open a link to Explore; Table; type 3, Enter
    const [context, page] = await site.Open('#explore&base=10&digits=4');
    await page.waitForSelector('#Summary:not(:empty)');
    await page.click('#ExploreBack');
    await page.fill('#NumIO', '3');
    await page.press('#NumIO', 'Enter');
    // The row is drawn a frame after Enter: on a busy machine not yet at once.
    const current = () =>
      page.$eval(
        '#DataSG',
        (grid) => document.getElementById(grid.getAttribute('aria-activedescendant') ?? '')?.textContent,
      );
    await expect.poll(current).toBe('3');
    await context.close();
  });

  it('a print link in the other mode switches the table to it', async () => {
    // click 3 Digits; Print; reload; Table
    const [context, page] = await site.Open('#print&digits=3');
    await page.waitForSelector('.print-row');
    await page.click('#PrintBack');
    expect(await page.isChecked('#D3RadioButton')).toBe(true);
    await expect.poll(() => new URL(page.url()).hash).toBe('#digits=3');
    await context.close();
  });

  it('a dialog closed and another control taken at once keeps the focus there', async () => {
    // open About; resize to a phone's width; press Escape in the dialog; type '5531' into the field, Enter
    // (the typing went to About's button, and Enter opened About again)
    const [context, page] = await site.Open('#digits=4');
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

  it('the shorter table of the other mode shows its own rows where the longer one was scrolled', async () => {
    // Found by a random run: NUMORA_RANDOM_SEED=1532860442 NUMORA_RANDOM_LANES=1
    // type '6102' into the field, click Find; click 3 Digits; type '1' into the field, Enter
    // (the rows past the shorter table's end kept the four-digit rows on show, and their
    // height kept the scroll position there, so the current row was never drawn)
    const [context, page] = await site.Open('#digits=4');
    await page.fill('#NumIO', '6102');
    await page.click('#FindButton');
    await page.click('#D3RadioButton');
    const shownStarts = () =>
      page.$$eval('#DataSG .grid-body .grid-row', (rows) =>
        rows.filter((row) => row.checkVisibility()).map((row) => Number(row.children[1].textContent)),
      );
    const starts = await shownStarts();
    expect(starts.length).toBeGreaterThan(10);
    expect(Math.max(...starts)).toBeLessThan(1000);
    await page.fill('#NumIO', '1');
    await page.press('#NumIO', 'Enter');
    const current = await page.$eval(
      '#DataSG',
      (grid) => document.getElementById(grid.getAttribute('aria-activedescendant') ?? '')?.textContent,
    );
    expect(current).toBe('1');
    expect(await shownStarts()).toContain(1);
    await context.close();
  });
});
