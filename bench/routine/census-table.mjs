// Writes the census of `numora --cycles --digits A-B --json` (JSON lines on
// standard input, any number of ranges in any order) as a Markdown table:
// one row a digit count, then where each length first appears.
//   numora --cycles --digits 1-300 --json | node bench/routine/census-table.mjs "title" ["note"]
import { readFileSync } from 'node:fs';

const rows = readFileSync(0, 'utf8')
  .split('\n')
  .filter((line) => line.trim() !== '')
  .map((line) => JSON.parse(line))
  .sort((a, b) => a.digits - b.digits);
const first = new Map();
const lines = [
  `# ${process.argv[2] ?? 'The census of cycles'}`,
  '',
  ...(process.argv[3] === undefined ? [] : [process.argv[3], '']),
  '| Digits | Cycles | Without a leading zero | Members | Longest | Lengths (length×cycles) |',
  '| ---: | ---: | ---: | ---: | ---: | --- |',
];
for (const row of rows) {
  const lengths = Object.entries(row.lengths).map(([length, cycles]) => `${length}×${cycles}`);
  for (const length of Object.keys(row.lengths)) {
    if (!first.has(Number(length))) {
      first.set(Number(length), row.digits);
    }
  }
  lines.push(`| ${row.digits} | ${row.cycles} | ${row.without_leading_zero} | ${row.members} | ${row.longest} | ${lengths.join(' ')} |`);
}
const range = `${rows[0].digits}-${rows.at(-1).digits}`;
const found = [...first.keys()].sort((a, b) => a - b);
lines.push('', `First appearance of each length in ${range} digits:`, '');
for (const length of found) {
  const digits = first.get(length);
  lines.push(`- length ${length}: ${digits} digit${digits === 1 ? '' : 's'}`);
}
lines.push('', `Lengths found: ${found.join(', ')}. ${first.has(6) ? `A cycle of length 6 first at ${first.get(6)} digits.` : `No cycle of length 6 in ${range} digits.`}`);
console.log(lines.join('\n'));
