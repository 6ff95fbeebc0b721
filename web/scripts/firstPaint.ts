// The page's first paint: the markup comes with the tool bar's texts, the
// information line and the four-digit table's first screen, in English, so
// that the page is readable before its scripts and WebAssembly have loaded.
// The table's cells come from the desktop's model through build/bin/first_paint
// (web/firstpaint/), the page's own texts from pageTexts.mjs; the markup is
// the grid's own (src/table/grid.ts), which takes it over when it starts.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Plugin } from 'vite';
import { PageTexts } from '../src/shared/pageTexts.mjs';
import { Languages } from '../src/shared/language.ts';
import { ColumnWidths, FirstCurrentCell, FirstPaintRows, RowHeight } from '../src/table/layout.ts';

interface FirstScreen {
  digits: number;
  rowCount: number; // the header row included
  columnCount: number;
  info: string;
  rows: string[][]; // the header row, then the first rows
  explanations: string[]; // the first row's
}

const Tool = process.env.NUMORA_FIRST_PAINT ?? fileURLToPath(new URL('../../build/bin/first_paint', import.meta.url));

function ReadFirstScreen(): FirstScreen {
  if (!existsSync(Tool)) {
    throw new Error(`${Tool} is missing: scripts/build-web.sh builds it`);
  }
  return JSON.parse(execFileSync(Tool, [String(FirstPaintRows)], { encoding: 'utf8' })) as FirstScreen;
}

const escapeText = (text: string): string => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text: string): string => escapeText(text).replace(/"/g, '&quot;');

function English(key: string): string {
  const text = PageTexts[key];
  if (text === undefined) {
    throw new Error(`index.html names a text pageTexts.mjs does not have: ${key}`);
  }
  return text.source;
}

// The first of `pattern` in `html`, which must be there once, filled.
function ReplaceOnce(html: string, pattern: RegExp, fill: (...groups: string[]) => string): string {
  const found = html.match(new RegExp(pattern.source, 'g'))?.length ?? 0;
  if (found !== 1) {
    throw new Error(`index.html has ${found} of ${pattern.source}, not one`);
  }
  return html.replace(pattern, (...groups: string[]) => fill(...groups));
}

// As ShowPageTexts writes them: data-text the text, data-title the title,
// data-label the accessible name.
function PageTextsFilled(html: string): string {
  const texts = html.match(/\sdata-text="/g)?.length ?? 0;
  let filled = 0;
  html = html.replace(
    /(<([a-z][a-z0-9]*)\b[^<>]*\sdata-text="(\w+)"[^<>]*>)(<\/\2>)/g,
    (_, start: string, _tag: string, key: string, end: string) => {
      ++filled;
      return `${start}${escapeText(English(key))}${end}`;
    },
  );
  if (filled !== texts) {
    throw new Error('an element of index.html with data-text is not empty');
  }
  return html.replace(/<([a-z][a-z0-9]*)\b([^<>]*)>/g, (whole, tag: string, attributes: string) => {
    const title = /\sdata-title="(\w+)"/.exec(attributes)?.[1];
    const label = /\sdata-label="(\w+)"/.exec(attributes)?.[1];
    if (title === undefined && label === undefined) {
      return whole;
    }
    const more =
      (title === undefined ? '' : ` title="${escapeAttribute(English(title))}"`) +
      (label === undefined ? '' : ` aria-label="${escapeAttribute(English(label))}"`);
    const closing = attributes.endsWith('/') ? attributes.slice(0, -1).trimEnd() : attributes;
    return `<${tag}${closing}${more}${attributes.endsWith('/') ? ' /' : ''}>`;
  });
}

// The grid's rows as StringGrid draws them, the current cell marked.
function GridMarkup(screen: FirstScreen): string {
  const cell = (role: string, column: number, text: string, more: string, className = ''): string =>
    `<div role="${role}" aria-colindex="${column + 1}" class="grid-cell column-${column}${className}"${more}>${escapeText(text)}</div>`;
  const header = `<div class="grid-header" role="rowgroup"><div class="grid-row" role="row" aria-rowindex="1">${screen.rows[0]
    .map((text, column) => cell('columnheader', column, text, ''))
    .join('')}</div></div>`;
  const rows = screen.rows.slice(1).map((texts, i) => {
    const row = i + 1;
    const cells = texts.map((text, column) => {
      const role = column === 0 ? 'rowheader' : 'gridcell';
      if (row === FirstCurrentCell.row && column === FirstCurrentCell.column) {
        const explanation = screen.explanations[column];
        const title = explanation === '' ? '' : ` title="${escapeAttribute(explanation)}"`;
        return cell(
          role,
          column,
          text,
          ` data-column="${column}" aria-selected="true" id="cell-${row}-${column}"${title}`,
          ' current',
        );
      }
      return cell(role, column, text, ` data-column="${column}" aria-selected="false"`);
    });
    return `<div class="grid-row" role="row" data-row="${row}" aria-rowindex="${row + 1}">${cells.join('')}</div>`;
  });
  return `${header}<div class="grid-body" role="rowgroup"><div class="grid-spacer" aria-hidden="true"></div>${rows.join('')}</div>`;
}

// What the grid sets as inline styles once it runs, which the page's policy
// refuses in markup: its sizes, the spacer's height and each row's place.
function GridStyle(screen: FirstScreen): string {
  const sizes = [
    `--row-height: ${RowHeight}px`,
    `--grid-width: ${ColumnWidths.reduce((a, b) => a + b, 0)}px`,
    ...ColumnWidths.map((width, column) => `--column-${column}: ${width}px`),
  ];
  const rows = screen.rows
    .slice(1)
    .map(
      (_, i) => `#DataSG > .grid-body > .grid-row:nth-child(${i + 2}) { transform: translateY(${i * RowHeight}px); }`,
    );
  return [
    '',
    "/* The first paint's table, placed as the grid places it (made by the build). */",
    `#DataSG { ${sizes.join('; ')}; }`,
    `#DataSG > .grid-body > .grid-spacer { height: ${(screen.rowCount - 1) * RowHeight}px; }`,
    ...rows,
    '',
  ].join('\n');
}

export function FirstPaint(): Plugin {
  let screen: FirstScreen | undefined;
  const firstScreen = (): FirstScreen => (screen ??= ReadFirstScreen());
  return {
    name: 'numora-first-paint',
    enforce: 'pre',
    transform(code, id) {
      return id.split('?')[0].endsWith('/src/table/table.css')
        ? { code: code + GridStyle(firstScreen()), map: null }
        : undefined;
    },
    transformIndexHtml: {
      order: 'pre',
      handler(html, context) {
        if (!context.path.endsWith('/index.html')) {
          return html; // Practice alone has no table to paint first
        }
        const first = firstScreen();
        html = PageTextsFilled(html);
        html = ReplaceOnce(
          html,
          /(<p id="InfoPanel"[^<>]*>)(<\/p>)/,
          (_, start, end) => `${start}${escapeText(first.info)}${end}`,
        );
        html = ReplaceOnce(
          html,
          /(<div id="DataSG"[^<>]*)>(<\/div>)/,
          (_, start, end) =>
            `${start} aria-rowcount="${first.rowCount}" aria-activedescendant="cell-${FirstCurrentCell.row}-${FirstCurrentCell.column}">${GridMarkup(first)}${end}`,
        );
        html = ReplaceOnce(
          html,
          /(<p id="Explanation"[^<>]*>)(<\/p>)/,
          (_, start, end) => `${start}${escapeText(first.explanations[FirstCurrentCell.column])}${end}`,
        );
        // The language choice as main.ts fills it, English chosen.
        html = ReplaceOnce(
          html,
          /(<select id="LanguageChoice"[^<>]*>)(<\/select>)/,
          (_, start, end) =>
            `${start}${Languages.map(({ tag, name }) => `<option value="${tag}" lang="${tag}">${escapeText(name)}</option>`).join('')}${end}`,
        );
        return html;
      },
    },
  };
}
