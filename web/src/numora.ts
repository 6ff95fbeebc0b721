// The C++ libraries, compiled to WebAssembly: the page's one source of the
// table, its texts, the Find rule and the field's rule. Nothing here
// computes; it only types what the binding hands over.
import createNumora from './wasm/numora.js';
import wasmUrl from './wasm/numora.wasm?url';

export interface FindAnswer {
  message: string; // the information line's new text; empty: unchanged
  row: number; // the grid row to make current; 0: none
  error: string; // a text that is no integer: the error message
}

// One TPopulation, as the desktop's window holds one.
export interface Table {
  Recalculate(digits: number): void;
  DigitCount(): number;
  RowCount(): number;
  InfoText(): string;
  Cell(column: number, row: number): string;
  Explanation(column: number, row: number): string;
  RowTexts(row: number): string; // the row's cells, joined by tabs
  Find(text: string, checkedDigits: number): FindAnswer;
  WorkbookCells(): string;
}

export interface Mode {
  digits: number;
  highest: number;
  startCount: number;
  constant: number;
}

export interface Numora {
  Table: new () => Table;
  ModesJson(): string;
  AboutText(): string;
  IsAcceptableFieldText(text: string): boolean;
  ColumnCount: number;
}

export async function LoadNumora(): Promise<Numora> {
  return (await createNumora({ locateFile: () => wasmUrl })) as Numora;
}

export function ModesOf(numora: Numora): Mode[] {
  return JSON.parse(numora.ModesJson()) as Mode[];
}
