// The page's class view as a teacher meets it: a lesson's codes, thirty
// pupils on thirty variants, pasted by keyboard alone, the report and its CSV (the desktop's, byte for byte, and
// read by a spreadsheet program with its counts as numbers), kept across a
// reload; and a hand-in code that Practice showed, read from a picture of
// it and through the camera (Chromium's fake camera, fed that picture).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import type { PreviewServer } from 'vite';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AxeTimeout, LaunchChromium, OpenPage, ServePage } from './server';
import { ReadSheets } from './xlsx';

const Fixtures = new URL('../../../tests/fixtures/', import.meta.url);
const folder = mkdtempSync(join(tmpdir(), 'numora-web-class-'));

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

function Open(hash = ''): Promise<[BrowserContext, Page]> {
  return OpenPage(browser, origin, hash);
}

async function Focused(page: Page): Promise<string> {
  return page.evaluate(() => document.activeElement?.id ?? '');
}

async function PupilColumn(page: Page): Promise<string[]> {
  return page.getByRole('table', { name: 'Class report' }).locator('tbody tr td:first-child').allTextContents();
}

// A grey picture as a Y4M video of still frames, the QR code in its middle:
// what Chromium's fake camera plays.
function Y4m(luma: Uint8Array, width: number, height: number, frames: number): Buffer {
  const header = Buffer.from(`YUV4MPEG2 W${width} H${height} F10:1 Ip A1:1 C420jpeg\n`);
  const chroma = Buffer.alloc((width / 2) * (height / 2) * 2, 128);
  const frame = Buffer.concat([Buffer.from('FRAME\n'), Buffer.from(luma), chroma]);
  return Buffer.concat([header, ...Array.from({ length: frames }, () => frame)]);
}

describe('The class view', () => {
  it('takes thirty pupils on thirty variants pasted by keyboard as one class, names each line, reports, saves the CSV and keeps the codes', async () => {
    const codes = readFileSync(new URL('class-of-thirty-variants.codes', Fixtures), 'utf8').trim().split('\n');
    expect(codes).toHaveLength(31); // pupil 7 twice: mid-lesson and at the end
    const damaged = codes[4].replace(/^(.)(.)/, (_, first: string, second: string) => first + (second === 'A' ? 'B' : 'A'));
    // The day both faces' tests give their reports, so that the CSVs agree.
    const context = await browser.newContext({ acceptDownloads: true });
    const page = await context.newPage();
    await page.clock.setFixedTime(new Date(2027, 0, 5, 10));
    await page.goto(`${origin}/`);
    await page.waitForSelector('body[data-ready]');
    await page.getByRole('button', { name: 'Class' }).click();
    await expect.poll(() => Focused(page)).toBe('Codes'); // once its module is in
    await expect.poll(() => new URL(page.url()).hash).toBe('#class');
    await page.keyboard.insertText([...codes, damaged, codes[0]].join('\n'));
    await page.keyboard.press('Control+Enter');

    // Each line said by its pupil, or by its line where no pupil can be read; those refused first.
    const said = (await page.locator('#ClassOutcome').textContent())!.split('\n');
    expect(said).toHaveLength(34);
    expect(said.slice(0, 3)).toEqual(['Codes added: 31.', 'Line 32: Group 1 does not check: a character in it was typed or read wrong.', 'Pupil 1: this code has been added already.']);
    expect(said[3]).toMatch(/^Pupil 1 added: /);
    expect(said[10]).toMatch(/^Pupil 7: replaced by a later hand-in/);
    expect(await page.getByRole('textbox', { name: 'Codes' }).inputValue()).toBe(`${damaged}\n${codes[0]}`);
    expect(await page.locator('#ClassSet').textContent()).toBe('The class works on 10 exercises with 4 digits, seed 4721.');
    expect(await page.locator('#ClassHeadings').textContent()).toBe('ClassUntitled classDate2027-01-05Sheet10 exercises with 4 digits, seed 4721Variants1–30');
    expect(await PupilColumn(page)).toEqual(Array.from({ length: 30 }, (_, i) => String(i + 1)));
    const kinds = page.getByRole('table', { name: 'Mistakes across the class' });
    expect(await kinds.getByRole('columnheader').nth(1).textContent()).toBe('Pupils who made it');
    const pupilsByKind = (await kinds.locator('tbody tr td:nth-child(2)').allTextContents()).map(Number);
    expect(pupilsByKind.length).toBeGreaterThan(0);
    expect(pupilsByKind.every((pupils) => pupils <= 30)).toBe(true);
    expect(await page.getByRole('table', { name: 'Starting values by variant' }).locator('tbody tr').count()).toBe(30);

    // The CSV: the desktop's for the same codes, and a spreadsheet reads its counts as numbers.
    const [csv] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Save as CSV' }).click()]);
    expect(csv.suggestedFilename()).toBe('Class report.csv');
    const csvPath = join(folder, 'class.csv');
    await csv.saveAs(csvPath);
    expect(readFileSync(csvPath)).toEqual(readFileSync(new URL('class-of-thirty-variants.csv', Fixtures)));
    execFileSync('ssconvert', [csvPath, join(folder, 'class.gnumeric')], { stdio: 'ignore' });
    const sheet = gunzipSync(readFileSync(join(folder, 'class.gnumeric'))).toString('utf8');
    const cells = [...sheet.matchAll(/<gnm:Cell Row="(\d+)" Col="(\d+)" ValueType="(\d+)">/g)].map(([, row, column, type]) => ({ row: Number(row), column: Number(column), number: type === '40' }));
    const header = 5; // under the class, the date, the sheet, the variants and a blank line
    const counts = cells.filter((cell) => cell.row > header && cell.column < 8);
    expect(counts).toHaveLength(30 * 8);
    expect(counts.every((cell) => cell.number)).toBe(true);

    // And as a workbook: its tables, the pupils' under the same heading lines.
    const [workbook] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Save as a workbook' }).click()]);
    const bookPath = join(folder, 'class.xlsx');
    await workbook.saveAs(bookPath);
    const sheets = ReadSheets(bookPath);
    expect(sheets.map((one) => one.name)).toEqual(['Class report', 'Mistakes across the class', 'Exercises most missed', 'Starting values by variant']);
    expect(sheets[0].cells.get('B1')).toEqual({ text: 'Untitled class', isNumber: false });
    expect(sheets[0].cells.get('A36')).toEqual({ text: '30', isNumber: true });

    await page.reload();
    await page.waitForSelector('#ClassReport tbody tr');
    expect(await PupilColumn(page)).toHaveLength(30);
    await context.close();
  });

  it('reads a hand-in code that Practice showed, from a picture of it and through the camera', async () => {
    // Practice's code for pupil 17, and its QR code as the screen shows it.
    const [context, page] = await Open('#practice&digits=4&count=2&seed=7');
    await page.getByRole('button', { name: 'Hand in' }).click();
    await page.getByRole('textbox', { name: 'Your number' }).fill('17');
    await page.getByRole('textbox', { name: 'Your number' }).press('Enter');
    const code = (await page.locator('#HandInShown').textContent())!;
    const picture = await page.locator('#HandInQr').screenshot();
    // The same picture as the camera's frames: grey, 640 × 480, the code in the middle.
    const luma = await page.evaluate(async (png: number[]) => {
      const image = await createImageBitmap(new Blob([new Uint8Array(png)], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(640, 480);
      const context2d = canvas.getContext('2d')!;
      context2d.fillStyle = '#d0d0d0';
      context2d.fillRect(0, 0, 640, 480);
      context2d.drawImage(image, (640 - image.width) / 2, (480 - image.height) / 2);
      const { data } = context2d.getImageData(0, 0, 640, 480);
      return Array.from({ length: 640 * 480 }, (_, i) => Math.round(0.299 * data[4 * i] + 0.587 * data[4 * i + 1] + 0.114 * data[4 * i + 2]));
    }, [...picture]);

    await page.goto(`${origin}/#class`);
    await page.waitForSelector('#Codes:focus');
    await page.locator('#CodePictures').setInputFiles({ name: 'pupil-17.png', mimeType: 'image/png', buffer: picture });
    await expect.poll(() => page.locator('#ClassOutcome').textContent(), { timeout: 20_000 }).toBe('Codes added: 1.\nPupil 17 added: 0 of 2 exercises finished.');
    expect(await PupilColumn(page)).toEqual(['17']);
    expect(await page.locator('#ClassOutcome').evaluate((element) => element === document.activeElement)).toBe(true);
    await context.close();

    const video = join(folder, 'camera.y4m');
    writeFileSync(video, Y4m(Uint8Array.from(luma), 640, 480, 10));
    const camera = await chromium.launch({
      executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
      args: ['--no-sandbox', '--disable-gpu', '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream', `--use-file-for-fake-video-capture=${video}`],
    });
    try {
      const [, scanning] = await OpenPage(camera, origin, '#class');
      await scanning.waitForSelector('#Codes:focus');
      await scanning.getByRole('button', { name: 'Scan' }).click();
      await expect.poll(() => scanning.locator('#ClassOutcome').textContent(), { timeout: 20_000 }).toBe('Codes added: 1.\nPupil 17 added: 0 of 2 exercises finished.');
      expect(await PupilColumn(scanning)).toEqual(['17']);
      expect(await scanning.evaluate(() => (JSON.parse(localStorage.getItem('numora.class')!) as string[])[0])).toBe(code);
      await scanning.getByRole('button', { name: 'Stop scanning' }).click();
      expect(await scanning.locator('#ScanArea').isHidden()).toBe(true);
      expect(await Focused(scanning)).toBe('ScanButton');
    } finally {
      await camera.close();
    }
  });

  it('finds no serious or critical accessibility fault, light or dark, with a report and a refused line shown', async () => {
    const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
    const codes = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim().split('\n').slice(0, 5);
    for (const colorScheme of ['light', 'dark'] as const) {
      const context = await browser.newContext({ colorScheme, bypassCSP: true });
      const page = await context.newPage();
      await page.goto(`${origin}/#class`);
      await page.waitForSelector('#Codes:focus');
      await page.keyboard.insertText([...codes, 'NOT A CODE'].join('\n'));
      await page.keyboard.press('Control+Enter');
      await page.waitForSelector('#ClassReport tbody tr');
      await page.addScriptTag({ content: axe });
      const violations = await page.evaluate(async () => {
        const result = await (window as unknown as { axe: { run: () => Promise<{ violations: { id: string; impact: string }[] }> } }).axe.run();
        return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical').map((v) => v.id);
      });
      expect(violations, colorScheme).toEqual([]);
      await context.close();
    }
  }, AxeTimeout);

  it('refuses a forged code and names an invisible character by the same C++, reads a code typed across lines, and opens again', async () => {
    const codes = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim().split('\n');
    // Every group of it checks, but it claims a borrow in column 8 of a four-digit number.
    const forged = 'JC4W4 K5FKP Z7UF4 SSJHN B2J';
    const zeroWidth = `${codes[1].slice(0, 7)}\u200B${codes[1].slice(7)}`;
    const groups = codes[2].split(' ');
    const acrossLines = [0, 4, 8, 12, 16, 20, 24].map((at) => groups.slice(at, at + 4).join(' ')).filter((line) => line !== '');
    const [context, page] = await Open('#class');
    await page.waitForSelector('#Codes:focus');
    await page.keyboard.insertText([codes[0], forged, zeroWidth, ...acrossLines].join('\n'));
    await page.keyboard.press('Control+Enter');

    expect(await page.locator('#ClassOutcome').textContent()).toBe(
      'Codes added: 2.\n' +
        'Line 2: Exercise 1 claims a mistake in column 8; its numbers have 4 digits.\n' +
        'Line 3: Group 2: U+200B ZERO WIDTH SPACE is not a character of a hand-in code.\n' +
        'Pupil 30 added: 9 of 10 exercises finished.\n' +
        'Pupil 28 added: 7 of 10 exercises finished.', // the code typed across lines 4 to 7
    );
    expect(await PupilColumn(page)).toEqual(['28', '30']);
    await page.reload();
    await page.waitForSelector('#ClassReport tbody tr');
    expect(await PupilColumn(page)).toEqual(['28', '30']);
    await context.close();
  });
});
