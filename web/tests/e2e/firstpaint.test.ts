// The page's markup comes with its first screen (the tool bar's texts, the
// information line, the table's first rows): it must be what the live page
// then shows, where the live page shows it, and what the person does before
// the page is live must not be lost.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { UseSite } from './server';

const site = UseSite();

interface Shown {
  grid: (string | null)[];
  rows: Map<number, { attributes: (string | null)[]; cells: (string | null)[][]; box: number[] }>;
  tools: (string | number | null)[][];
  info: { text: string | null; box: number[] };
}

// What the table view shows: the tool bar's texts, names and places, the
// information line, and the grid's rows in view with their cells as a
// screen reader reads them and where they stand.
function ReadShown(page: Page): Promise<Shown> {
  return page
    .evaluate(() => {
      const box = (element: Element): number[] => {
        const { x, y, width, height } = element.getBoundingClientRect();
        return [x, y, width, height];
      };
      const grid = document.getElementById('DataSG')!;
      const view = grid.getBoundingClientRect();
      const rows = Array.from(grid.querySelectorAll<HTMLElement>('[role="row"]:not([hidden])'))
        .filter((row) => {
          const { top, bottom } = row.getBoundingClientRect();
          return bottom > view.top && top < view.bottom;
        })
        .map((row) => [
          Number(row.getAttribute('aria-rowindex')),
          {
            attributes: ['class', 'role', 'aria-rowindex', 'data-row'].map((name) => row.getAttribute(name)),
            cells: Array.from(row.children, (cell) => [
              ...['role', 'aria-colindex', 'class', 'data-column', 'aria-selected', 'id', 'title'].map((name) =>
                cell.getAttribute(name),
              ),
              cell.textContent,
            ]),
            box: box(row),
          },
        ]);
      const tools = Array.from(document.querySelectorAll('#TableView .tool-panel *'), (element) => [
        element.tagName,
        element.id,
        Array.from(element.childNodes, (node) => (node.nodeType === Node.TEXT_NODE ? node.textContent : '')).join(''),
        element.getAttribute('title'),
        element.getAttribute('aria-label'),
        ...box(element),
      ]);
      const info = document.getElementById('InfoPanel')!;
      return {
        grid: ['role', 'aria-label', 'aria-colcount', 'aria-rowcount', 'aria-activedescendant'].map((name) =>
          grid.getAttribute(name),
        ),
        rows,
        tools,
        info: { text: info.textContent, box: box(info) },
      };
    })
    .then((shown) => ({
      ...shown,
      rows: new Map(shown.rows as [number, Shown['rows'] extends Map<number, infer R> ? R : never][]),
    }));
}

describe('the first paint', () => {
  it('is what the live page then shows, in the same places', async () => {
    const still = await site.browser.newContext({ javaScriptEnabled: false });
    const stillPage = await still.newPage();
    await stillPage.goto(`${site.origin}/`);
    const first = await ReadShown(stillPage);
    await still.close();

    const live = await site.browser.newContext();
    const page = await live.newPage();
    await page.goto(`${site.origin}/`);
    await page.waitForSelector('body[data-ready]');
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
    const shown = await ReadShown(page);
    await live.close();

    expect(first.info).toEqual(shown.info);
    expect(first.info.text).toBe('The numora is 6174');
    expect(first.tools).toEqual(shown.tools);
    expect(first.grid).toEqual(shown.grid);
    // Every row the live page shows in the grid's view, the header's too,
    // was on the first screen already, the same and in the same place.
    expect(shown.rows.size).toBeGreaterThan(20);
    expect([...first.rows.keys()]).toEqual([...shown.rows.keys()]);
    for (const [index, row] of shown.rows) {
      expect(first.rows.get(index), `row ${index}`).toEqual(row);
    }
  });

  it('keeps what is typed into the Find field before the page is live, and the focus', async () => {
    const context = await site.browser.newContext();
    const page = await context.newPage();
    // A slow network: the table's WebAssembly arrives only when let through.
    let letThrough = (): void => {};
    const held = new Promise<void>((resolve) => (letThrough = resolve));
    await page.route(/\.wasm$/, async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(`${site.origin}/`, { waitUntil: 'domcontentloaded' });
    const field = page.locator('#NumIO');
    await field.selectText();
    await page.keyboard.type('1234');
    expect(await page.evaluate(() => document.body.dataset.ready)).toBeUndefined();
    letThrough();
    await page.waitForSelector('body[data-ready]');
    expect(await field.inputValue()).toBe('1234');
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('NumIO');
    // And it is the field's text as any other: Enter finds it.
    await page.keyboard.press('Enter');
    await expect.poll(() => page.locator('#DataSG .grid-cell.current').textContent()).toBe('1234');
    await context.close();
  });
});
