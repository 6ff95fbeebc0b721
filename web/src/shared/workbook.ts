// A workbook (.xlsx), cell for cell what the desktop saves: each sheet a
// block from A1, the table's in "Sheet1", the survey's in "Attractors" and
// "Steps"; numbers where the C++ side says a cell is one, texts elsewhere. A workbook is a zip of a
// few XML parts; fflate zips them.
import { strToU8, zipSync } from 'fflate';

export type Cell = number | string;

const Main = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const Relations = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';
const Package = 'http://schemas.openxmlformats.org/package/2006/relationships';
const Declaration = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n';

function ColumnName(column: number): string {
  let name = '';
  for (let c = column + 1; c > 0; c = Math.floor((c - 1) / 26)) {
    name = String.fromCharCode(65 + ((c - 1) % 26)) + name;
  }
  return name;
}

// A text as a workbook holds it exactly: carriage returns dropped, as the
// desktop drops them; characters XML cannot carry, and anything that reads
// like the format's own escape, written in that escape (_xHHHH_). An
// underscore before x and four hexadecimal digits is escaped even without
// the closing underscore, which an escape written next may supply. The
// cases both faces are held to: tests/fixtures/sheet-texts.json.
export function SheetText(text: string): string {
  return text
    .replace(/\r/g, '')
    .replace(/_(?=x[0-9A-Fa-f]{4})/g, '_x005F_')
    .replace(
      /[\x00-\x08\x0B\x0C\x0E-\x1F\uFFFE\uFFFF]/g,
      (c) => `_x${c.charCodeAt(0).toString(16).toUpperCase().padStart(4, '0')}_`,
    )
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;');
}

function SheetXml(rows: readonly Cell[][]): string {
  const parts: string[] = [`${Declaration}<worksheet xmlns="${Main}"><sheetData>`];
  rows.forEach((cells, r) => {
    parts.push(`<row r="${r + 1}">`);
    cells.forEach((cell, c) => {
      const reference = `${ColumnName(c)}${r + 1}`;
      if (typeof cell === 'number') {
        parts.push(`<c r="${reference}"><v>${cell}</v></c>`);
      } else if (cell !== '') {
        const text = SheetText(cell);
        const space = /^\s|\s$/.test(text) ? ' xml:space="preserve"' : '';
        parts.push(`<c r="${reference}" t="inlineStr"><is><t${space}>${text}</t></is></c>`);
      }
    });
    parts.push('</row>');
  });
  parts.push('</sheetData></worksheet>');
  return parts.join('');
}

export interface Sheet {
  name: string; // "": the spreadsheet's own, "Sheet1" ...
  rows: readonly Cell[][];
}

export function WorkbookBytes(sheets: readonly Sheet[]): Uint8Array {
  const sheet = 'application/vnd.openxmlformats-officedocument.spreadsheetml';
  const numbers = sheets.map((_, i) => i + 1);
  const name = (i: number): string => SheetText(sheets[i].name || `Sheet${i + 1}`).replace(/"/g, '&quot;');
  const parts: Record<string, Uint8Array> = {
    '[Content_Types].xml': strToU8(
      `${Declaration}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">` +
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
        '<Default Extension="xml" ContentType="application/xml"/>' +
        `<Override PartName="/xl/workbook.xml" ContentType="${sheet}.sheet.main+xml"/>` +
        numbers
          .map((n) => `<Override PartName="/xl/worksheets/sheet${n}.xml" ContentType="${sheet}.worksheet+xml"/>`)
          .join('') +
        '</Types>',
    ),
    '_rels/.rels': strToU8(
      `${Declaration}<Relationships xmlns="${Package}">` +
        `<Relationship Id="rId1" Type="${Relations}/officeDocument" Target="xl/workbook.xml"/>` +
        '</Relationships>',
    ),
    'xl/workbook.xml': strToU8(
      `${Declaration}<workbook xmlns="${Main}" xmlns:r="${Relations}"><sheets>` +
        numbers.map((n) => `<sheet name="${name(n - 1)}" sheetId="${n}" r:id="rId${n}"/>`).join('') +
        '</sheets></workbook>',
    ),
    'xl/_rels/workbook.xml.rels': strToU8(
      `${Declaration}<Relationships xmlns="${Package}">` +
        numbers
          .map((n) => `<Relationship Id="rId${n}" Type="${Relations}/worksheet" Target="worksheets/sheet${n}.xml"/>`)
          .join('') +
        '</Relationships>',
    ),
  };
  sheets.forEach((one, i) => (parts[`xl/worksheets/sheet${i + 1}.xml`] = strToU8(SheetXml(one.rows))));
  return zipSync(parts);
}

// Offers the bytes as a download named `name`: a workbook unless `type`
// says otherwise.
export function Download(
  bytes: Uint8Array,
  name: string,
  type = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet',
): void {
  const blob = new Blob([bytes as BlobPart], { type });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  setTimeout(() => {
    URL.revokeObjectURL(link.href);
    link.remove();
  }, 1000);
}
