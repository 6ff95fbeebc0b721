// The page in the class's language: the same catalogues as the desktop's,
// chosen by the link or the browser, and the pseudo language that shows a
// text left in English or cut off at once.
import { execFileSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { UseSite } from './server';

const Bin = process.env.NUMORA_BIN ?? fileURLToPath(new URL('../../../build/bin/', import.meta.url));
const folder = mkdtempSync(join(tmpdir(), 'numora-web-language-'));
const site = UseSite();

const { Open } = site;

// The desktop's worksheet in German, as pdftotext reads it.
function DesktopWorksheet(language: string, seed: number): string {
  const pdf = join(folder, `${language}-${seed}.pdf`);
  execFileSync(join(Bin, 'numora'), ['--worksheet', pdf, '--digits', '4', '--count', '6', '--seed', String(seed)], {
    env: { ...process.env, LANGUAGE: language },
  });
  return execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' });
}

// The words of a PDF file's first page with their boxes, and the page's width.
function PdfFirstPageWords(path: string): {
  words: { text: string; left: number; top: number; right: number; bottom: number }[];
  width: number;
} {
  const html = execFileSync('pdftotext', ['-bbox', '-f', '1', '-l', '1', path, '-'], { encoding: 'utf8' });
  const words = [
    ...html.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g),
  ].map((m) => ({
    text: m[5],
    left: Number(m[1]),
    top: Number(m[2]),
    right: Number(m[3]),
    bottom: Number(m[4]),
  }));
  return { words, width: Number(/<page width="([\d.]+)"/.exec(html)?.[1]) };
}

// Every text a person sees or a screen reader says in the view on show:
// text, titles, labels, placeholders. And the controls whose words do not fit.
function ShownTexts(page: Page): Promise<{ texts: string[]; cut: string[] }> {
  return page.evaluate(() => {
    const view = document.querySelector<HTMLElement>('.view:not([hidden])')!;
    const texts: string[] = [];
    const walker = document.createTreeWalker(view, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      const parent = node.parentElement!;
      if (parent.closest('[hidden]') === null && parent.closest('select') === null) {
        texts.push(node.textContent ?? '');
      }
    }
    for (const element of view.querySelectorAll<HTMLElement>('*')) {
      texts.push(element.title, element.getAttribute('aria-label') ?? '', element.getAttribute('placeholder') ?? '');
    }
    for (const option of view.querySelectorAll<HTMLOptionElement>('select:not(#LanguageChoice) option')) {
      texts.push(option.text);
    }
    const cut = [...view.querySelectorAll<HTMLElement>('button, label, h1')]
      .filter((element) => element.offsetParent !== null && element.scrollWidth > element.clientWidth + 1)
      .map((element) => element.textContent ?? '');
    return { texts, cut };
  });
}

// A text in English: two Latin letters together, outside the product's name.
const English = (texts: string[]) => texts.filter((text) => /[A-Za-z]{2}/.test(text.replace(/Numora/g, '')));

describe('languages', () => {
  it('speaks German from the desktop’s catalogue: the table, Find’s message and a worksheet', async () => {
    const [context, page] = await Open('#lang=de');
    expect(await page.evaluate(() => document.documentElement.lang)).toBe('de');
    expect(await page.getByRole('status').textContent()).toBe('Die Kaprekar-Konstante ist 6174');
    await page.getByRole('textbox', { name: 'Startwert' }).fill('12.5');
    await page.getByRole('button', { name: 'Suchen' }).click();
    expect(await page.getByRole('alertdialog').textContent()).toContain('„12.5“ ist keine gültige ganze Zahl.');
    await page.keyboard.press('Enter');

    await page.goto(`${site.origin}/#worksheet&digits=4&count=6&seed=11&lang=de`);
    await page.waitForSelector('.key-entry');
    const shown = (await page.locator('#PrintPreview').innerText()).replace(/\s+/g, ' ');
    const printed = DesktopWorksheet('de', 11).replace(/\s+/g, ' ');
    const exercises = (text: string) => [...text.matchAll(/\d+\. Beginne mit \d{4}/g)].map((m) => m[0]);
    expect(exercises(shown)).toHaveLength(6);
    expect(exercises(shown)).toEqual(exercises(printed));
    for (const words of ['Ordne die Ziffern', 'Lösungen (Kennzahl 11)']) {
      expect(shown).toContain(words);
      expect(printed).toContain(words);
    }
    await context.close();
  });

  it('writes Hindi shares as CLDR does, and a Marathi count with the form it takes', async () => {
    const [context, page] = await Open('#explore&base=10&digits=4&lang=hi');
    await page.waitForSelector('#Attractors tbody tr');
    const shares = await page.locator('#Attractors tbody td:nth-child(4)').allTextContents();
    expect(shares.length).toBeGreaterThan(0);
    for (const share of shares) {
      expect(share).toMatch(/^(< )?\d+\.\d+%$/); // "38.34%": no space, a point
    }
    const bars = await page.locator('#Chart').innerText();
    expect(bars).toMatch(/\d\.\d%/);
    expect(bars).not.toMatch(/\d %/);

    // Marathi: a step, then steps, as the language writes each.
    // The page opens again in the language its address names.
    await Promise.all([page.waitForEvent('load'), page.goto(`${site.origin}/#explore&base=10&digits=4&lang=mr`)]);
    await page.waitForSelector('body[data-ready]');
    await page.waitForSelector('#Attractors tbody tr');
    expect(await page.locator('#Summary').textContent()).toContain('7 पायऱ्या');
    const chart = await page.locator('#Chart').innerText();
    expect(chart).toContain('1 पायरी');
    expect(chart).not.toContain('1 पायऱ्या');
    await context.close();
  });

  it('names a new class by its date in the digits 0-9 a Marathi or Hindi class writes', async () => {
    for (const [language, className] of [
      ['mr', 'वर्गाचे नाव'],
      ['hi', 'कक्षा का नाम'],
    ]) {
      const [context, page] = await Open(`#class&lang=${language}`);
      const name = await page.getByRole('textbox', { name: className }).inputValue();
      expect(name).toMatch(/\d/);
      expect(name).not.toMatch(/[\u0966-\u096f]/); // Devanagari digits
      await context.close();
    }
  });

  it('follows the browser’s language, and a choice on the page goes into the link', async () => {
    const [context, page] = await Open('', { locale: 'fr-FR' });
    expect(await page.getByRole('button', { name: 'Chercher' }).isVisible()).toBe(true);
    await Promise.all([page.waitForEvent('load'), page.getByRole('combobox', { name: 'Langue' }).selectOption('mr')]);
    await page.waitForSelector('body[data-ready]');
    expect(await page.getByRole('status').textContent()).toBe('कापरेकर स्थिरांक: 6174');
    await page.waitForFunction(() => location.hash.includes('lang=mr'));
    await context.close();
  });

  it('leaves no text in English and cuts none off in the pseudo language', async () => {
    const [context, page] = await Open('#lang=en-XA');
    const views: [string, string][] = [
      ['', 'body[data-ready]'],
      ['#explore&base=10&digits=4', '#MapArea:not([hidden])'],
      ['#worksheet&digits=4&count=4&seed=3', '.key-entry'],
    ];
    for (const [hash, ready] of views) {
      await page.goto(`${site.origin}/${hash}${hash === '' ? '#' : '&'}lang=en-XA`);
      await page.waitForSelector(ready);
      const { texts, cut } = await ShownTexts(page);
      expect(English(texts), hash).toEqual([]);
      expect(cut, hash).toEqual([]);
    }

    // The printed table: its headers wrap within their columns, no word
    // over another or past the page's margin.
    await page.goto(`${site.origin}/#print&digits=3&lang=en-XA`);
    await page.waitForSelector('.print-row');
    await page.emulateMedia({ media: 'print' });
    const pdf = join(folder, 'pseudo-table.pdf');
    await page.pdf({ path: pdf, format: 'A4', preferCSSPageSize: true });
    const { words, width } = PdfFirstPageWords(pdf);
    expect(words.length).toBeGreaterThan(100);
    const margin = (15 / 25.4) * 72; // points
    const overlaps = words.flatMap((a, i) =>
      words
        .slice(i + 1)
        .filter(
          (b) =>
            Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
            Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5,
        )
        .map((b) => `${a.text} over ${b.text}`),
    );
    expect(overlaps).toEqual([]);
    expect(words.filter((word) => word.right > width - margin + 1).map((word) => word.text)).toEqual([]);
    // Every letter of the header row printed: none clipped.
    const letters = (text: string) => [...text.replace(/\s+/g, '')].sort().join('');
    const titleTop = Math.min(...words.map((word) => word.top));
    const firstRowTop = words.find((word) => word.text === '1')!.top;
    const band = words.filter((word) => word.top > titleTop + 1 && word.top < firstRowTop - 0.5);
    expect(letters(band.map((word) => word.text).join(''))).toBe(
      letters(await page.locator('.print-header').first().innerText()),
    );
    await context.close();
  });
});

// Faults the random runs found (tests/e2e/random.test.ts), each as its shortest
// sequence of actions, in the comment at its start.
describe('sequences the random runs found', () => {
  it('the browser’s Back after a language was chosen goes back to the language before', async () => {
    // choose the language de; the browser's back
    const [context, page] = await site.Open('#digits=4');
    await Promise.all([page.waitForEvent('load'), page.selectOption('#LanguageChoice', 'de')]);
    await page.waitForSelector('body[data-ready]');
    await Promise.all([page.waitForEvent('load'), page.goBack()]);
    await page.waitForSelector('body[data-ready]');
    expect(await page.evaluate(() => document.documentElement.lang)).toBe('en');
    expect(await page.locator('#FindButton').textContent()).toBe('Find');
    await expect.poll(() => new URL(page.url()).hash).toBe('#digits=4');
    await context.close();
  });
});
