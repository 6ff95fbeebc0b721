import { strFromU8, unzipSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { SheetText, WorkbookBytes } from '../../src/shared/workbook';

describe('the workbook', () => {
  it('holds numbers as numbers and texts as texts, from A1', () => {
    const parts = unzipSync(WorkbookBytes([{ name: '', rows: [['Order', 'Start Value'], [1, 9998]] }]));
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
});
