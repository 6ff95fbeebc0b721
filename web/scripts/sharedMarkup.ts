// Markup two pages share, written once: `<!-- include FILE -->` in a page
// becomes FILE (from web/), without its leading comment, with the elements
// marked data-only for another page left out and the marks removed. The
// page's Practice and Practice alone (scorm.html) take the same view so.
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';
import type { Plugin } from 'vite';

// One element a line, as the shared files keep those marked.
const OnlyFor = /^[ \t]*<([a-z][a-z0-9]*)\b[^<>]*\sdata-only="(\w+)"[^<>]*>(?:[^<>]*<\/\1>)?\n/gm;

export function Included(html: string, page: string): string {
  return html.replace(/^([ \t]*)<!-- include ([\w/.-]+) -->\n/gm, (_, indent: string, file: string) => {
    const source = readFileSync(new URL(`../${file}`, import.meta.url), 'utf8').replace(/^<!--[\s\S]*?-->\n/, '');
    const marked = source.match(/\sdata-only="/g)?.length ?? 0;
    let left = 0;
    const kept = source.replace(OnlyFor, (line: string, _tag: string, only: string) => {
      ++left;
      return only === page ? line.replace(/\sdata-only="\w+"/, '') : '';
    });
    if (left !== marked) {
      throw new Error(`${file}: an element marked data-only is not one element on a line of its own`);
    }
    return kept
      .split('\n')
      .map((line) => (line === '' ? line : indent + line))
      .join('\n');
  });
}

export function SharedMarkup(): Plugin {
  return {
    name: 'numora-shared-markup',
    enforce: 'pre',
    transformIndexHtml: {
      order: 'pre',
      handler: (html, context) => Included(html, basename(context.path, '.html')),
    },
  };
}
