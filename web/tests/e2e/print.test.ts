// The page's Print saves a worksheet for the school's quiz platform: the
// desktop's files, byte for byte, for the same sheet.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { UseSite } from './server';

const Bin = process.env.NUMORA_BIN ?? fileURLToPath(new URL('../../../build/bin/', import.meta.url));
const folder = mkdtempSync(join(tmpdir(), 'numora-web-print-'));

const site = UseSite();

describe('Print', () => {
  it('saves the worksheet shown as Moodle XML and as GIFT, as the desktop writes them', async () => {
    const [context, page] = await site.Open('#worksheet&digits=3&count=5&seed=42');
    await page.waitForSelector('.exercise-text');
    for (const [button, file] of [
      ['Save as Moodle XML', 'Worksheet seed 42.xml'],
      ['Save as GIFT', 'Worksheet seed 42.gift'],
    ]) {
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', { name: button }).click(),
      ]);
      expect(download.suggestedFilename()).toBe(file);
      const saved = join(folder, `page-${file}`);
      await download.saveAs(saved);
      const desktop = join(folder, `desktop-${file}`);
      execFileSync(join(Bin, 'numora'), ['--worksheet', desktop, '--digits', '3', '--count', '5', '--seed', '42']);
      expect(readFileSync(saved, 'utf8')).toBe(readFileSync(desktop, 'utf8'));
    }
    // The table has no exercises to save.
    await page.getByRole('combobox', { name: 'Document:' }).selectOption('table');
    expect(await page.getByRole('button', { name: 'Save as GIFT' }).isDisabled()).toBe(true);
    await context.close();
  });

  it('makes a worksheet to measure from its link, as the desktop does, practised as printed, or says why not', async () => {
    const [context, page] = await site.Open('#worksheet&digits=4&count=6&seed=7&steps=5-7&variant=3');
    await page.waitForSelector('.exercise-text');
    expect(await page.locator('.sheet-seed').textContent()).toBe('Seed 7, Variant 3, 5 to 7 steps');
    const sheet = (await page.locator('.exercise-text').allTextContents()).map((text) => text.replace(/.* /, ''));
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Save as Moodle XML' }).click(),
    ]);
    const saved = join(folder, 'page-measured.xml');
    await download.saveAs(saved);
    const desktop = join(folder, 'desktop-measured.xml');
    execFileSync(join(Bin, 'numora'), [
      '--worksheet',
      desktop,
      '--count',
      '6',
      '--seed',
      '7',
      '--steps',
      '5-7',
      '--variant',
      '3',
    ]);
    expect(readFileSync(saved, 'utf8')).toBe(readFileSync(desktop, 'utf8'));

    await page.getByRole('button', { name: 'Practise these' }).click();
    await page.waitForSelector('#ExerciseHeading:not(:empty)');
    expect((await page.locator('#ExerciseHeading').textContent())!.replace(/.* /, '')).toBe(sheet[0]);
    expect(await page.locator('#PracticeSeed').textContent()).toContain('Variant 3');
    await expect.poll(() => new URL(page.url()).hash).toBe('#practice&digits=4&count=6&seed=7&steps=5-7&variant=3');

    // A range no sheet meets: the reason, and no sheet.
    await page.goto(`${site.origin}/#worksheet&digits=3&count=6&seed=7&steps=7-9`);
    await page.waitForSelector('#PrintProblem:not(:empty)');
    expect(await page.locator('#PrintProblem').textContent()).toBe(
      'With 3 digits, starting values need 1 to 6 steps: steps from 7 to 9 take none.',
    );
    expect(await page.locator('.exercise-text').count()).toBe(0);
    await context.close();
  });

  it('makes a sheet of any routine Practice takes from its link or its fields, as the desktop does', async () => {
    const [context, page] = await site.Open('#worksheet&base=12&digits=3&count=6&seed=7&steps=2-3&variant=1');
    await page.waitForSelector('.exercise-text');
    expect(await page.locator('.sheet-title').first().textContent()).toBe(
      'Kaprekar routine worksheet, base 12, three digits',
    );
    const sheet = (await page.locator('.exercise-text').allTextContents()).map((text) => text.replace(/.* /, ''));
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Save as GIFT' }).click(),
    ]);
    const saved = join(folder, 'page-base12.gift');
    await download.saveAs(saved);
    const desktop = join(folder, 'desktop-base12.gift');
    execFileSync(join(Bin, 'numora'), [
      '--worksheet',
      desktop,
      '--base',
      '12',
      '--digits',
      '3',
      '--count',
      '6',
      '--seed',
      '7',
      '--steps',
      '2-3',
      '--variant',
      '1',
    ]);
    expect(readFileSync(saved, 'utf8')).toBe(readFileSync(desktop, 'utf8'));

    await page.getByRole('button', { name: 'Practise these' }).click();
    await page.waitForSelector('#ExerciseHeading:not(:empty)');
    expect((await page.locator('#ExerciseHeading').textContent())!.replace(/.* /, '')).toBe(sheet[0]);
    await expect
      .poll(() => new URL(page.url()).hash)
      .toBe('#practice&base=12&digits=3&count=6&seed=7&steps=2-3&variant=1');

    // Digits no table has, from a link: the sheet, and the table left as it was.
    await page.goto(`${site.origin}/#worksheet&base=15&digits=5&count=3&seed=3&steps=4-40`);
    await page.waitForSelector('.exercise-text');
    expect(await page.locator('.sheet-title').first().textContent()).toBe(
      'Kaprekar routine worksheet, base 15, five digits',
    );
    expect(await page.locator('.exercise-text').count()).toBe(3);

    // The fields: a routine with too few starts is refused, saying why.
    await page.goto(`${site.origin}/#worksheet&digits=4&count=6&seed=7`);
    await page.waitForSelector('.exercise-text');
    await page.getByRole('spinbutton', { name: 'Base:' }).fill('2');
    await page.getByRole('spinbutton', { name: 'Digits:' }).fill('2');
    await page.getByRole('spinbutton', { name: 'Digits:' }).dispatchEvent('change');
    await page.waitForSelector('#PrintProblem:not(:empty)');
    expect(await page.locator('#PrintProblem').textContent()).toBe(
      'Only 2 starting values need 1 step: fewer than the 6 exercises asked.',
    );
    await expect.poll(() => new URL(page.url()).hash).toBe('#worksheet&base=2&digits=2&count=6&seed=7');
    await context.close();
  });

  it('prints and saves variants 1 to N at once, the sheets then the keys, under names that say which', async () => {
    const [context, page] = await site.Open('#worksheet&digits=4&count=4&seed=2025&variant=3');
    await page.waitForSelector('.exercise-text');
    const every = page.getByRole('checkbox', { name: 'Variants 1 to 3' });
    await every.check();
    await expect
      .poll(() => page.locator('.sheet-seed').allTextContents())
      .toEqual(['Seed 2025, Variant 1', 'Seed 2025, Variant 2', 'Seed 2025, Variant 3']);
    // Every key after every sheet.
    const order = await page.locator('#PrintPreview > *').evaluateAll((parts) => parts.map((part) => part.className));
    expect(order).toEqual(['worksheet', 'worksheet', 'worksheet', 'answer-key', 'answer-key', 'answer-key']);

    // As the browser prints it: a page a sheet, then a page a key.
    await page.emulateMedia({ media: 'print' });
    const pdf = join(folder, 'page-variants.pdf');
    await page.pdf({ path: pdf, format: 'A4' });
    const pages = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).split('\f');
    expect(pages.length).toBe(7); // six pages and what follows the last
    for (let variant = 1; variant <= 3; ++variant) {
      expect(pages[variant - 1]).toContain(`Seed 2025, Variant ${variant}`);
      expect(pages[variant + 2].trim().startsWith(`Answer key (seed 2025, Variant ${variant})`)).toBe(true);
    }
    await page.emulateMedia({ media: 'screen' });

    // The name a PDF is proposed under is the document's title as it prints.
    const printedAs = async (): Promise<string> =>
      page.evaluate(() => {
        let title = '';
        window.print = () => {
          title = document.title;
        };
        document.getElementById('PrintButton')!.click();
        return title;
      });
    expect(await printedAs()).toBe('Worksheet seed 2025 variants 1-3');
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Save as Moodle XML' }).click(),
    ]);
    expect(download.suggestedFilename()).toBe('Worksheet seed 2025 variants 1-3.xml');
    const saved = join(folder, 'page-variants.xml');
    await download.saveAs(saved);
    const desktop = join(folder, 'desktop-variants.xml');
    execFileSync(join(Bin, 'numora'), ['--worksheet', desktop, '--count', '4', '--seed', '2025', '--variants', '3']);
    expect(readFileSync(saved, 'utf8')).toBe(readFileSync(desktop, 'utf8'));

    await every.uncheck();
    await expect.poll(() => page.locator('.sheet-seed').allTextContents()).toEqual(['Seed 2025, Variant 3']);
    expect(await printedAs()).toBe('Worksheet seed 2025 variant 3');
    await context.close();
  });
});
