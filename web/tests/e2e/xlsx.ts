// Reads a workbook's sheets back, cell by cell: its text and whether it
// is stored as a number. Shared strings and inline strings alike.
import { readFileSync } from 'node:fs';
import { strFromU8, unzipSync } from 'fflate';

export interface SheetCell {
  text: string;
  isNumber: boolean;
}

function Unescape(xml: string): string {
  return xml
    .replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>')
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&amp;/g, '&');
}

function TextOf(xml: string): string {
  return [...xml.matchAll(/<t(?: [^>]*)?>([^<]*)<\/t>/g)].map((m) => Unescape(m[1])).join('');
}

export function ReadFirstSheet(path: string): Map<string, SheetCell> {
  return ReadSheets(path)[0].cells;
}

// Every sheet, in order, with its name.
export function ReadSheets(path: string): { name: string; cells: Map<string, SheetCell> }[] {
  const parts = unzipSync(readFileSync(path));
  const names = [...strFromU8(parts['xl/workbook.xml']).matchAll(/<sheet name="([^"]*)"/g)].map((m) => Unescape(m[1]));
  return names.map((name, i) => ({ name, cells: ReadSheet(parts, i + 1) }));
}

function ReadSheet(parts: Record<string, Uint8Array>, number: number): Map<string, SheetCell> {
  const shared = parts['xl/sharedStrings.xml']
    ? [...strFromU8(parts['xl/sharedStrings.xml']).matchAll(/<si>([\s\S]*?)<\/si>/g)].map((m) => TextOf(m[1]))
    : [];
  const sheet = strFromU8(parts[`xl/worksheets/sheet${number}.xml`]);
  const cells = new Map<string, SheetCell>();
  for (const [, attributes, body] of sheet.matchAll(/<c ([^>]*?)(?:\/>|>([\s\S]*?)<\/c>)/g)) {
    const reference = /r="([A-Z]+\d+)"/.exec(attributes)![1];
    const type = /t="(\w+)"/.exec(attributes)?.[1];
    const value = /<v>([^<]*)<\/v>/.exec(body ?? '')?.[1] ?? '';
    if (type === 's') {
      cells.set(reference, { text: shared[Number(value)], isNumber: false });
    } else if (type === 'inlineStr' || type === 'str') {
      cells.set(reference, { text: TextOf(body ?? ''), isNumber: false });
    } else if (value !== '') {
      cells.set(reference, { text: value, isNumber: true });
    }
  }
  return cells;
}
