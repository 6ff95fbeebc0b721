// The page's Demonstrate as a teacher uses it on a projector: by keyboard
// alone (a presentation clicker's Page Down and Page Up among the keys),
// what the stage writes at each sub-step and what a screen reader hears,
// both as the survey's module has them (loaded here too, to ask it), a
// number typed, "What comes next?", another base, and the ways in from the
// table and Explore.
import { readFileSync } from 'node:fs';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import createExplore from '../../src/shared/wasm/numora-explore.js';
import type { DemonstrationColumn, DemonstrationShown, DemonstrationSubStep } from '../../src/shared/numora';
import { AxeTimeout, SeriousAccessibilityFaults, UseSite } from './server';

const site = UseSite();
let module: { DemonstrationJson(base: number, digits: number, start: string): string };

beforeAll(async () => {
  const code = readFileSync(new URL('../../src/shared/wasm/numora-explore.wasm', import.meta.url));
  module = (await createExplore({
    instantiateWasm: (imports, receive) => {
      void WebAssembly.instantiate(code, imports).then((made) => receive(made.instance, made.module));
      return {};
    },
  })) as typeof module;
});

const Projector = { viewport: { width: 1024, height: 768 } };

function Open(
  hash: string,
  options: Parameters<Browser['newContext']>[0] = Projector,
): Promise<[BrowserContext, Page]> {
  return site.Open(hash, options);
}

function Demonstration(
  base: number,
  digits: number,
  start: string,
): { subSteps: DemonstrationSubStep[]; columns: DemonstrationColumn[][] } {
  const shown = JSON.parse(module.DemonstrationJson(base, digits, start)) as DemonstrationShown;
  if ('error' in shown) {
    throw new Error(shown.error);
  }
  return shown;
}

interface Stage {
  lines: string[]; // each written row as seen, left to right, the sign column first
  borrows: number[]; // the columns (from the right, units 0) marked with a borrow's 1
  lent: number[]; // those whose top digit is struck through
  lowered: string[]; // the digits written above those, from the right
  route: string;
  said: string;
}

// What the stage shows once it has moved, read off the screen: the rows by
// where they stand, a cell not shown as a space, the marks as drawn.
function ReadStage(page: Page): Promise<Stage> {
  return page.evaluate(() => {
    for (const animation of document.getAnimations()) {
      animation.finish();
    }
    const sum = document.getElementById('DemonstrateSum')!;
    const rows = new Map<number, Element[]>();
    for (const cell of sum.children) {
      const top = Math.round(cell.getBoundingClientRect().top);
      rows.set(top, [...(rows.get(top) ?? []), cell]);
    }
    const shown = (cell: Element): string =>
      cell.checkVisibility({ visibilityProperty: true }) && cell.textContent !== '' ? cell.textContent! : ' ';
    const lines = [...rows.entries()]
      .sort(([a], [b]) => a - b)
      .map(([, cells]) => cells.map(shown).join(''))
      .filter((line) => line.trim() !== '');
    // The top digits' row: the first under the number.
    const [, top] = [...rows.entries()].sort(([a], [b]) => a - b)[1];
    const digits = top.slice(1);
    const columns = (marked: (cell: Element) => boolean): number[] =>
      digits
        .flatMap((cell, i) =>
          cell.checkVisibility({ visibilityProperty: true }) && marked(cell) ? [digits.length - 1 - i] : [],
        )
        .sort();
    return {
      lines,
      borrows: columns((cell) => getComputedStyle(cell, '::before').content === '"1"'),
      lent: columns((cell) => getComputedStyle(cell).textDecorationLine.includes('line-through')),
      lowered: digits
        .filter((cell) => getComputedStyle(cell).textDecorationLine.includes('line-through'))
        .map((cell) => getComputedStyle(cell, '::after').content.replace(/"/g, ''))
        .reverse(),
      route: document.getElementById('DemonstrateRoute')!.textContent ?? '',
      said: document.getElementById('DemonstrateSaid')!.textContent ?? '',
    };
  });
}

// What the stage should show at a sub-step, from the module's own answer:
// the rows that sub-step has written, each borrow from the column that takes it.
function Expected(shown: ReturnType<typeof Demonstration>, at: number): Stage {
  const sub = shown.subSteps[at];
  const lines = [` ${sub.number}`];
  if (sub.largestFirst !== '') {
    lines.push(` ${sub.largestFirst}`);
  }
  if (sub.smallestFirst !== '') {
    lines.push(`\u2212${sub.smallestFirst}`);
  }
  if (sub.kind === 'column') {
    lines.push(` ${sub.difference.padStart(sub.number.length, ' ')}`);
  }
  const columns = shown.columns[sub.step];
  const taken = (k: number): boolean => sub.kind === 'column' && k < sub.columns;
  return {
    lines,
    borrows: columns.flatMap((column, k) => (column.borrows && taken(k) ? [k] : [])),
    lent: columns.flatMap((column, k) => (column.lent && taken(k - 1) ? [k] : [])),
    lowered: columns.flatMap((column, k) => (column.lent && taken(k - 1) ? [column.lowered] : [])),
    route: sub.routeText,
    said: sub.sentence,
  };
}

async function Focused(page: Page): Promise<string> {
  return page.evaluate(() => document.activeElement?.id ?? '');
}

async function Press(page: Page, keys: string[]): Promise<void> {
  for (const key of keys) {
    await page.keyboard.press(key);
  }
}

describe('Demonstrate', () => {
  it('goes on and back one sub-step a key, writing each borrow where it is taken and saying each sub-step', async () => {
    const shown = Demonstration(10, 4, '1000');
    const [context, page] = await Open('#demonstrate&digits=4&start=1000');
    await page.waitForSelector('#DemonstrateStage:focus');
    expect(await ReadStage(page)).toEqual(Expected(shown, 0));

    // Right, Space and Page Down each go on; the second column is the middle of a borrow through the zeros.
    await Press(page, ['ArrowRight', 'Space', 'PageDown', 'PageDown']);
    const middle = await ReadStage(page);
    expect(middle).toEqual(Expected(shown, 4));
    expect(middle.lines).toEqual([' 1000', ' 1000', '\u22120001', '   99']);
    expect(middle.borrows).toEqual([0, 1]);
    expect(middle.lent).toEqual([1, 2]);
    expect(middle.lowered).toEqual(['9', '9']); // the zeros that lent, each become a 9
    expect(middle.route).toBe('1000   Steps: 0');
    expect(middle.said).toBe(
      'Column 2 from the right: 0, less the 1 lent, and 1 borrowed from the next column: 9 \u2212 0 = 9.',
    );

    // As large as the back row needs, and nothing of it cut off.
    await ReadStage(page);
    const fits = await page.evaluate(() => {
      const stage = document.getElementById('DemonstrateStage')!.getBoundingClientRect();
      const sum = document.getElementById('DemonstrateSum')!;
      const inside = [...sum.children].every((cell) => {
        const box = cell.getBoundingClientRect();
        return box.top >= stage.top && box.bottom <= stage.bottom && box.left >= stage.left && box.right <= stage.right;
      });
      return { size: parseFloat(getComputedStyle(sum).fontSize) / innerHeight, inside };
    });
    expect(fits.size).toBeGreaterThanOrEqual(1 / 8);
    expect(fits.inside).toBe(true);

    await page.keyboard.press('ArrowLeft');
    expect(await ReadStage(page)).toEqual(Expected(shown, 3));
    await page.keyboard.press('PageUp');
    expect(await ReadStage(page)).toEqual(Expected(shown, 2));
    await page.keyboard.press('Home');
    expect(await ReadStage(page)).toEqual(Expected(shown, 0));

    // The difference moves up as the next number: 1000 − 0001 = 0999.
    await Press(page, Array(7).fill('ArrowRight'));
    expect((await ReadStage(page)).lines).toEqual([' 0999']);
    expect(await ReadStage(page)).toEqual(Expected(shown, 7));
    // The end stays the end; the address keeps the start, not the sub-step.
    await Press(page, ['End', 'ArrowRight']);
    expect(await ReadStage(page)).toEqual(Expected(shown, shown.subSteps.length - 1));
    await expect.poll(() => new URL(page.url()).hash).toBe('#demonstrate&digits=4&start=1000');
    await context.close();
  });

  it('starts from a number typed on the stage and Enter; a number it cannot start from is said and changes nothing', async () => {
    const [context, page] = await Open('#demonstrate&digits=4&start=1000');
    await page.waitForSelector('#DemonstrateStage:focus');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.type('3524');
    expect(await Focused(page)).toBe('DemonstrateStart');
    expect(await page.getByRole('textbox', { name: 'Start:' }).inputValue()).toBe('3524');
    await page.keyboard.press('Enter');
    expect(await Focused(page)).toBe('DemonstrateStage');
    expect(await ReadStage(page)).toEqual(Expected(Demonstration(10, 4, '3524'), 0));
    await expect.poll(() => new URL(page.url()).hash).toBe('#demonstrate&digits=4&start=3524');

    await page.keyboard.press('ArrowRight');
    const before = await ReadStage(page);
    const field = page.getByRole('textbox', { name: 'Start:' });
    for (const bad of ['1111', '12345', '12x']) {
      await page.keyboard.type(bad);
      await page.keyboard.press('Enter');
      const error = JSON.parse(module.DemonstrationJson(10, 4, bad)) as { error: string };
      expect(await page.locator('#DemonstrateView').getByRole('alert').textContent(), bad).toBe(error.error);
      expect(await field.getAttribute('aria-invalid'), bad).toBe('true');
      expect(await ReadStage(page), bad).toEqual(before);
      await page.keyboard.press('Escape');
      expect(await Focused(page), bad).toBe('DemonstrateStage');
    }
    expect(new URL(page.url()).hash).toBe('#demonstrate&digits=4&start=3524');

    // A number refused is replaced by what is typed next, never added to.
    await page.keyboard.type('1111');
    await page.keyboard.press('Enter');
    expect(await field.getAttribute('aria-invalid')).toBe('true');
    await page.keyboard.type('2');
    expect(await field.inputValue()).toBe('2');
    await page.keyboard.type('143');
    await page.keyboard.press('Enter');
    expect(await ReadStage(page)).toEqual(Expected(Demonstration(10, 4, '2143'), 0));
    await context.close();
  });

  it('goes on at Space after a click on What comes next?, as the other clicker keys do', async () => {
    const shown = Demonstration(10, 4, '1000');
    const [context, page] = await Open('#demonstrate&digits=4&start=1000');
    await page.waitForSelector('#DemonstrateStage:focus');
    const toggle = page.getByRole('button', { name: 'What comes next?' });
    await toggle.click();
    expect(await Focused(page)).toBe('WhatComesNext');
    await page.keyboard.press('Space');
    expect(await toggle.getAttribute('aria-pressed')).toBe('true');
    expect(await ReadStage(page)).toEqual({
      ...Expected(shown, 0),
      lines: [' 1000', ' ????'],
      said: 'What comes next?',
    });
    await Press(page, ['Space', 'PageDown']);
    expect(await toggle.getAttribute('aria-pressed')).toBe('true');
    expect(await ReadStage(page)).toEqual({
      ...Expected(shown, 1),
      lines: [' 1000', ' 1000', '\u2212????'],
      said: 'What comes next?',
    });
    expect(await Focused(page)).toBe('WhatComesNext');
    await context.close();
  });

  it('with What comes next? shows each new part as ? until the next key, on another base from a link', async () => {
    const shown = Demonstration(12, 3, '3AB');
    const [context, page] = await Open('#demonstrate&base=12&digits=3&start=3AB');
    await page.waitForSelector('#DemonstrateStage:focus');
    const toggle = page.getByRole('button', { name: 'What comes next?' });
    await page.keyboard.press('n');
    expect(await toggle.getAttribute('aria-pressed')).toBe('true');

    const whole = (at: number) => Expected(shown, at);
    const hidden: [string[], Stage][] = [
      // The digits largest first, then smallest first, then each column of the difference.
      [['ArrowRight'], { ...whole(0), lines: [' 3AB', ' ???'], said: 'What comes next?' }],
      [['ArrowRight'], whole(1)],
      [['PageDown'], { ...whole(1), lines: [' 3AB', ' BA3', '\u2212???'], said: 'What comes next?' }],
      [['Space'], whole(2)],
      [['ArrowRight'], { ...whole(2), lines: [...whole(3).lines.slice(0, 3), '   ?'], said: 'What comes next?' }],
      [['ArrowRight'], whole(3)],
    ];
    for (const [keys, stage] of hidden) {
      await Press(page, keys);
      expect(await ReadStage(page), keys.join()).toEqual(stage);
    }
    // The first column borrows: its mark comes with its digit.
    expect(whole(3).borrows).toEqual([0]);

    // Back shows the sub-step before whole; off, the next comes whole.
    await Press(page, ['ArrowRight', 'ArrowLeft']);
    expect(await ReadStage(page)).toEqual(whole(3));
    await toggle.click();
    expect(await toggle.getAttribute('aria-pressed')).toBe('false');
    await Press(page, ['ArrowRight']);
    expect(await ReadStage(page)).toEqual(whole(4));
    expect(new URL(page.url()).hash).toBe('#demonstrate&base=12&digits=3&start=3AB');
    await context.close();
  });

  it('opens from the table on its digits, and from Explore on its routine and the number it follows', async () => {
    // Where from, what Explore says once its routine is in (none for the table), where to.
    const cases: [string, RegExp | undefined, string, string][] = [
      ['#digits=3', undefined, '#demonstrate&digits=3&start=100', ' 100'],
      ['#digits=4', undefined, '#demonstrate&digits=4&start=3524', ' 3524'],
      [
        '#explore&base=12&digits=3&follow=3ab',
        /^Base 12, 3 digits:/,
        '#demonstrate&base=12&digits=3&start=3AB',
        ' 3AB',
      ],
      ['#explore&base=10&digits=5', /^Base 10, 5 digits:/, '#demonstrate&digits=5&start=10000', ' 10000'],
    ];
    const [context, page] = await Open('');
    const button = page.getByRole('button', { name: 'Demonstrate' });
    for (const [from, surveyed, hash, number] of cases) {
      await page.goto(`${site.origin}/${from}`);
      if (surveyed !== undefined) {
        await expect.poll(() => page.locator('#Summary').textContent(), { timeout: 20_000 }).toMatch(surveyed);
      }
      await button.click();
      await page.waitForSelector('#DemonstrateStage:focus');
      expect((await ReadStage(page)).lines, from).toEqual([number]);
      await expect.poll(() => new URL(page.url()).hash).toBe(hash);
    }

    // A routine Demonstrate does not take: the button that was on says so.
    await page.goto(`${site.origin}/#explore&base=17&digits=3`);
    await expect.poll(() => page.locator('#Summary').textContent(), { timeout: 20_000 }).toMatch(/^Base 17, 3 digits:/);
    expect(await button.isDisabled()).toBe(true);
    await context.close();
  });

  it('fills the screen with the view, and leaves full screen with it', async () => {
    const [context, page] = await Open('#demonstrate&digits=4&start=1000');
    await page.waitForSelector('#DemonstrateStage:focus');
    const fullScreen = page.getByRole('button', { name: 'Full screen' });
    await fullScreen.click();
    await expect.poll(() => page.evaluate(() => document.fullscreenElement?.id)).toBe('DemonstrateView');
    await expect.poll(() => fullScreen.getAttribute('aria-pressed')).toBe('true');
    await expect.poll(() => Focused(page)).toBe('DemonstrateStage');
    await page.getByRole('button', { name: 'Table' }).click();
    await expect.poll(() => page.evaluate(() => document.fullscreenElement?.id ?? 'none')).toBe('none');
    await expect.poll(() => Focused(page)).toBe('DataSG');
    await context.close();
  });

  it('moves each new part in within 400 ms, and nothing with reduced motion', async () => {
    for (const reducedMotion of ['no-preference', 'reduce'] as const) {
      const [context, page] = await Open('#demonstrate&digits=4&start=3524', { ...Projector, reducedMotion });
      await page.waitForSelector('#DemonstrateStage:focus');
      // The sorted digits, the subtraction set up, a column, the difference moved up.
      for (const keys of [
        ['ArrowRight'],
        ['ArrowRight'],
        ['ArrowRight'],
        ['End', 'ArrowLeft', 'ArrowLeft', 'ArrowRight', 'ArrowRight'],
      ]) {
        await Press(page, keys);
        const ends = await page.evaluate(() =>
          document.getAnimations().map((animation) => Number(animation.effect!.getComputedTiming().endTime)),
        );
        expect(ends.length > 0, `${reducedMotion} ${keys.join()}`).toBe(reducedMotion === 'no-preference');
        expect(Math.max(0, ...ends)).toBeLessThanOrEqual(400);
      }
      await context.close();
    }
  });

  it(
    'finds no serious or critical accessibility fault, light or dark, in the middle of a borrow',
    async () => {
      for (const colorScheme of ['light', 'dark'] as const) {
        const [context, page] = await Open('#demonstrate&digits=4&start=1000', {
          ...Projector,
          colorScheme,
          bypassCSP: true,
        });
        await page.waitForSelector('#DemonstrateStage:focus');
        await Press(page, [
          'n',
          'ArrowRight',
          'ArrowRight',
          'ArrowRight',
          'ArrowRight',
          'ArrowRight',
          'ArrowRight',
          'ArrowRight',
        ]);
        const violations = await SeriousAccessibilityFaults(page);
        expect(violations, colorScheme).toEqual([]);
        await context.close();
      }
    },
    AxeTimeout,
  );
});
