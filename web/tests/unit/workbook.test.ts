import { readFileSync } from 'node:fs';
import { strFromU8, unzipSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { SheetText, WorkbookBytes } from '../../src/shared/workbook';

describe('the workbook', () => {
  it('holds numbers as numbers and texts as texts, from A1', () => {
    const parts = unzipSync(
      WorkbookBytes([
        {
          name: '',
          rows: [
            ['Order', 'Start Value'],
            [1, 9998],
          ],
        },
      ]),
    );
    const sheet = strFromU8(parts['xl/worksheets/sheet1.xml']);
    expect(sheet).toContain('<c r="A1" t="inlineStr"><is><t>Order</t></is></c>');
    expect(sheet).toContain('<c r="B2"><v>9998</v></c>');
    expect(Object.keys(parts)).toContain('xl/workbook.xml');
  });

  it('keeps any text exactly, in the format\u2019s own escape where XML cannot', () => {
    const cases: [string, string][] = [
      ['a<b & c>d', 'a&lt;b &amp; c&gt;d'],
      ['bell\x07', 'bell_x0007_'],
      ['_x0041_', '_x005F_x0041_'],
      ['line\r\nbreak', 'line\nbreak'],
    ];
    for (const [text, written] of cases) {
      expect(SheetText(text)).toBe(written);
    }
  });

  // The table the desktop's workbook test reads too.
  const shared = JSON.parse(
    readFileSync(new URL('../../../tests/fixtures/sheet-texts.json', import.meta.url), 'utf8'),
  ) as {
    text: string;
    written: string;
    case: string;
  }[];

  // What a spreadsheet reads from a cell's XML text: the entities, then each
  // _xHHHH_ as its character, left to right.
  function ReadBack(written: string): string {
    return written
      .replace(/&lt;/g, '<')
      .replace(/&gt;/g, '>')
      .replace(/&amp;/g, '&')
      .replace(/_x([0-9A-Fa-f]{4})_/g, (_, hex: string) => String.fromCharCode(parseInt(hex, 16)));
  }

  it.each(shared)('writes the shared text: $case', ({ text, written }) => {
    expect(SheetText(text)).toBe(written);
    expect(ReadBack(written)).toBe(text.replace(/\r/g, ''));
  });
});
