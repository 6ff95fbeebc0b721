// The page's Practice as a pupil meets it: by keyboard alone, a mistake
// marked and said, the work kept across a reload, the set's summary; the
// exercises the worksheet's for the same seed.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { AxeTimeout, SeriousAccessibilityFaults, UseSite } from './server';

const site = UseSite();

const { Open } = site;

// The routine's step in base 10, worked out here as a pupil's key would be.
function StepOf(number: string): [string, string, string] {
  const digits = [...number].sort();
  const smallest = digits.join('');
  const largest = [...digits].reverse().join('');
  const difference = String(Number(largest) - Number(smallest)).padStart(number.length, '0');
  return [largest, smallest, difference];
}

async function Focused(page: Page): Promise<string> {
  return page.evaluate(() => document.activeElement?.id ?? '');
}

async function StartOf(page: Page): Promise<string> {
  await page.waitForSelector('#ExerciseHeading:not(:empty)');
  return (await page.locator('#ExerciseHeading').textContent())!.replace(/.* /, '');
}

// The exercise's steps, typed where the focus is, the last by Tab out of the difference.
async function WorkExercise(page: Page, start: string): Promise<number> {
  let number = start;
  let steps = 0;
  for (;;) {
    const [largest, smallest, difference] = StepOf(number);
    await page.keyboard.type(largest);
    await page.keyboard.press('Tab');
    await page.keyboard.type(smallest);
    await page.keyboard.press('Tab');
    await page.keyboard.type(difference);
    await page.keyboard.press('Tab');
    ++steps;
    if (difference === '6174' || difference === '0495') {
      return steps;
    }
    number = difference;
  }
}

// Once the last step is taken, Done has the focus and the step row is gone.
async function PressDone(page: Page): Promise<void> {
  expect(await Focused(page)).toBe('DoneButton');
  expect(await page.locator('#StepFields').isVisible()).toBe(false);
  await page.keyboard.press('Enter');
}

describe('Hand in', () => {
  // The codes the desktop's library makes for the same work (its
  // HandInTest holds the same two).
  it('asks the pupil’s number, then shows the work as a code read group by group and a QR code, kept with the work', async () => {
    const [context, page] = await Open('#practice&digits=4&count=2&seed=7');
    const start = await StartOf(page);
    await page.getByRole('button', { name: 'Hand in' }).click();
    const number = page.getByRole('textbox', { name: 'Your number' });
    expect(await Focused(page)).toBe('PupilNumber');
    expect(await page.locator('#StepVerdict').textContent()).toBe(
      'Your number is a whole number from 1 to 999: the one your teacher gave you.',
    );
    const region = page.getByRole('region', { name: 'Hand-in code' });
    expect(await region.isVisible()).toBe(false);
    await number.fill('1000');
    await number.press('Enter');
    expect(await number.getAttribute('aria-invalid')).toBe('true');
    await number.fill('17');
    await number.press('Enter');
    expect(await region.isVisible()).toBe(true);
    expect(await Focused(page)).toBe('HandInText');
    expect(await page.locator('#HandInShown').textContent()).toBe('86883 TWQ36 2T');
    expect(await page.locator('#HandInSpoken').textContent()).toBe('8 6 8 8 3, T W Q 3 6, 2 T');
    const qr = region.getByRole('img', { name: "A QR code of the same hand-in code, for your teacher's camera" });
    expect((await qr.boundingBox())!.width).toBeGreaterThanOrEqual(200);

    // A wrong step after handing in is in the code at once, and in it after a reload.
    const [largest, smallest] = StepOf(start);
    await page.getByRole('textbox', { name: 'Digits largest first' }).fill(largest);
    await page.getByRole('textbox', { name: 'Digits smallest first' }).fill(smallest);
    await page.getByRole('textbox', { name: 'Difference' }).fill('0000');
    await page.getByRole('textbox', { name: 'Difference' }).press('Enter');
    expect(await page.locator('#HandInShown').textContent()).toBe('8YYNK ND5KA E3XYM BB');
    await page.reload();
    await page.waitForSelector('#HandInArea:not([hidden])');
    expect(await page.locator('#HandInShown').textContent()).toBe('8YYNK ND5KA E3XYM BB');
    expect(await number.inputValue()).toBe('17');
    await context.close();
  });
});

describe('Practice', () => {
  it('holds the worksheet’s exercises: Print’s Practise these opens them, the address follows', async () => {
    const [context, page] = await Open('#worksheet&digits=4&count=3&seed=7');
    await page.waitForSelector('.exercise-text');
    const sheet = (await page.locator('.exercise-text').allTextContents()).map((text) => text.replace(/.* /, ''));
    expect(sheet).toHaveLength(3);
    await page.getByRole('button', { name: 'Practise these' }).click();
    expect(await StartOf(page)).toBe(sheet[0]);
    await expect.poll(() => new URL(page.url()).hash).toBe('#practice&digits=4&count=3&seed=7');
    expect(await page.locator('#PracticeSeed').textContent()).toContain('7');

    // F2 from the table opens Practice on the table's mode, from a fresh seed.
    await page.goto(`${site.origin}/#digits=3`);
    await page.waitForSelector('body[data-ready]');
    await page.keyboard.press('F2');
    expect(await StartOf(page)).toMatch(/^\d{3}$/);
    await expect.poll(() => new URL(page.url()).hash).toMatch(/^#practice&digits=3&count=\d+&seed=\d+$/);

    // Explore's Practise this routine, on base 12: digits above 9 as letters.
    await page.goto(`${site.origin}/#explore&base=12&digits=3`);
    await page.waitForSelector('#Summary:not(:empty)');
    await page.getByRole('button', { name: 'Practise this routine' }).click();
    expect(await StartOf(page)).toMatch(/^[0-9AB]{3}$/);
    expect(await page.locator('#PracticeTitle').textContent()).toMatch(/^Practice: .*12/);
    // Where such a routine ends is said where the pupil meets it.
    expect(await page.locator('#PracticeEnding').isVisible()).toBe(true);
    await expect.poll(() => new URL(page.url()).hash).toMatch(/^#practice&base=12&digits=3&count=\d+&seed=\d+$/);
    await context.close();
  });

  it('works a set by keyboard alone: a mistake marked and said, the work kept across a reload, the summary', async () => {
    // Seed 1: a first exercise of seven steps, a second of one.
    const [context, page] = await Open('#practice&digits=4&count=2&seed=1');
    const start = await StartOf(page);
    expect(await Focused(page)).toBe('LargestFirst');

    // A character outside ASCII is named as typed.
    await page.keyboard.type('é');
    await page.keyboard.press('Enter');
    expect(await page.locator('#StepVerdict').textContent()).toBe('é is not a digit.');
    await page.locator('#LargestFirst').fill('');

    // A first step with a wrong difference, then put right.
    const [largest, smallest, difference] = StepOf(start);
    const wrong = difference.slice(0, 3) + String((Number(difference[3]) + 5) % 10);
    await page.keyboard.type(largest);
    await page.keyboard.press('Tab');
    await page.keyboard.type(smallest);
    await page.keyboard.press('Tab');
    await page.keyboard.type(wrong);
    await page.keyboard.press('Enter');
    const field = page.locator('#Difference');
    expect(await Focused(page)).toBe('Difference');
    expect(await field.getAttribute('aria-invalid')).toBe('true');
    const sentence = 'Column 1 from the right is wrong.';
    expect(await page.locator('#StepVerdict').textContent()).toBe(sentence);
    expect(await page.locator('#StepVerdict').getAttribute('role')).toBe('alert');
    // What a screen reader says of the field: its name, then the sentence.
    const spoken = await page.evaluate(() => {
      const difference = document.getElementById('Difference')!;
      return [
        difference.getAttribute('aria-label'),
        document.getElementById(difference.getAttribute('aria-describedby')!)?.textContent,
      ];
    });
    expect(spoken).toEqual(['Difference', sentence]);
    expect(await page.locator('#Working mark').textContent()).toBe(wrong[3]);

    // No borrow at all, the smaller digit taken from the larger in every
    // column: named in the units, which always borrow here.
    const turned = [...largest].map((top, i) => String(Math.abs(Number(top) - Number(smallest[i])))).join('');
    await field.fill(turned);
    await page.keyboard.press('Enter');
    expect(await page.locator('#StepVerdict').textContent()).toBe(
      `In column 1 from the right, ${largest[3]} is smaller than ${smallest[3]}: borrow 1 from the next column instead of taking ${largest[3]} from ${smallest[3]}.`,
    );

    // The right difference over the selected wrong one: the step is taken.
    await page.keyboard.type(difference);
    await page.keyboard.press('Enter');
    expect(await field.getAttribute('aria-invalid')).toBeNull();
    expect(await page.locator('#StepLines li').allTextContents()).toEqual([`${largest} − ${smallest} = ${difference}`]);
    expect(await Focused(page)).toBe('LargestFirst');

    // Half a step typed, then the tab reloaded: nothing is lost.
    const [next] = StepOf(difference);
    await page.keyboard.type(next);
    await page.reload();
    await page.waitForSelector('#StepLines li');
    expect(await page.locator('#StepLines li').count()).toBe(1);
    expect(await page.locator('#LargestFirst').inputValue()).toBe(next);
    expect(await Focused(page)).toBe('SmallestFirst');

    // The rest of the first exercise, Done, the steps needed.
    await page.locator('#LargestFirst').fill('');
    await page.locator('#LargestFirst').focus();
    const steps = 1 + (difference === '6174' ? 0 : await WorkExercise(page, difference));
    await PressDone(page);
    expect(await Focused(page)).toBe('StepsNeeded');
    await page.keyboard.type(String(steps));
    await page.keyboard.press('Enter');

    // A word of praise, then the second exercise whole, and the set's summary.
    expect(await page.locator('#StepVerdict').textContent()).toBe('Right! Here is the next exercise.');
    expect(await page.locator('#PracticeEnding').isVisible()).toBe(false); // 6174 ends it, as the heading says
    const second = await StartOf(page);
    expect(await Focused(page)).toBe('LargestFirst');

    // A hint fills the first field not yet right: here the second.
    const [secondLargest, secondSmallest] = StepOf(second);
    await page.keyboard.type(secondLargest);
    await page.getByRole('button', { name: 'Show a hint' }).click();
    expect(await page.locator('#SmallestFirst').inputValue()).toBe(secondSmallest);
    expect(await Focused(page)).toBe('SmallestFirst');
    await page.locator('#SmallestFirst').fill('');
    await page.locator('#LargestFirst').fill('');
    await page.locator('#LargestFirst').focus();
    const secondSteps = await WorkExercise(page, second);
    await PressDone(page);
    await page.keyboard.type(String(secondSteps));
    await page.keyboard.press('Enter');
    const summary = page.locator('#PracticeSummary');
    await expect.poll(() => summary.textContent()).toMatch(/^Exercises finished: 2 of 2\. .*Seed: 1/);
    // The mistaken step and the hinted one were not right at the first try.
    expect(await summary.textContent()).toContain(
      `at the first try: ${steps + secondSteps - 2} of ${steps + secondSteps}. Hints: 1.`,
    );
    // Each exercise's mistakes, by kind, on a line of their own.
    expect(await summary.innerText()).toMatch(
      /\nExercise 1: a character that is no digit, a column of the difference wrong, the smaller digit taken from the larger\.$/,
    );
    expect(await Focused(page)).toBe('PracticeSummary');
    expect(await page.getByRole('button', { name: 'Print the summary…' }).isVisible()).toBe(true);
    await context.close();
  });

  it('says so when another tab on the same set kept work, and does not overwrite it', async () => {
    const [context, first] = await Open('#practice&digits=4&count=2&seed=11');
    const second = await context.newPage();
    await second.goto(`${site.origin}/#practice&digits=4&count=2&seed=11`);
    await second.waitForSelector('body[data-ready]');
    const notice = (page: Page) => page.locator('#PracticeNotice');
    expect(await notice(second).isVisible()).toBe(false);

    // A step in the first tab: the second says so at once.
    const [largest, smallest, difference] = StepOf(await StartOf(first));
    await first.locator('#LargestFirst').fill(largest);
    await first.locator('#SmallestFirst').fill(smallest);
    await first.locator('#Difference').fill(difference);
    await first.locator('#Difference').press('Enter');
    await expect.poll(() => notice(second).textContent()).toMatch(/^This set was changed in another tab/);
    expect(await notice(first).isVisible()).toBe(false);

    // What the second tab does now is not kept over the first's step.
    await second.locator('#LargestFirst').fill('9');
    await second.getByRole('button', { name: 'Show a hint' }).click();
    await second.reload();
    await second.waitForSelector('#StepLines li');
    expect(await second.locator('#StepLines li').allTextContents()).toEqual([
      `${largest} − ${smallest} = ${difference}`,
    ]);
    expect(await notice(second).isVisible()).toBe(false);
    await context.close();
  });

  it(
    'finds no serious or critical accessibility fault, light or dark, with a mistake and a hand-in code shown',
    async () => {
      for (const colorScheme of ['light', 'dark'] as const) {
        const [context, page] = await Open('#practice&digits=3&count=2&seed=7', { colorScheme, bypassCSP: true });
        await StartOf(page);
        await page.getByRole('button', { name: 'Hand in' }).click();
        await page.keyboard.type('4');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#HandInArea:not([hidden])');
        await page.getByRole('textbox', { name: 'Digits largest first' }).focus();
        await page.keyboard.type('1');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#StepVerdict:not(:empty)');
        const violations = await SeriousAccessibilityFaults(page);
        expect(violations, colorScheme).toEqual([]);
        await context.close();
      }
    },
    AxeTimeout,
  );
});
