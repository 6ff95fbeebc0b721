// The table on the page: the ARIA grid pattern over a model it does not
// own. Only the rows in view exist as elements, so 9,991 rows scroll as
// lightly as ten; the texts are read from the source whenever a row is
// drawn, as the desktop's grid reads them from the model.
import { FirstCurrentCell } from './layout';
import './table.css';

export interface CellSource {
  RowCount(): number; // the header row included
  ColumnCount(): number;
  Cell(column: number, row: number): string;
  RowCells(row: number): string[]; // every cell of a row at once, for drawing
  Explanation(column: number, row: number): string; // "" for none
}

export interface CellPosition {
  column: number;
  row: number;
}

// Rows drawn beyond the visible ones, so that a quick scroll shows no gap.
const Overscan = 2;

export class StringGrid {
  readonly element: HTMLElement;
  private readonly source: CellSource;
  private readonly rowHeight: number;
  private readonly header: HTMLElement;
  private readonly body: HTMLElement;
  private readonly spacer: HTMLElement;
  private rows: HTMLElement[] = [];
  private current: CellPosition = { ...FirstCurrentCell };
  private anchor: CellPosition = { ...FirstCurrentCell };
  private drawPending = false;
  private drawAnyway = false; // a resize: draw even where the scroll position is the same
  private drawnAt = -1; // the scroll position last drawn, while the cells stay as they are
  // The scroll position and the height of the rows' view, kept here so that
  // a move never has to ask the browser to lay the page out first.
  private scrollTop = 0;
  private viewHeight = 0;
  private dragging = false;
  onCurrentChanged: (position: CellPosition) => void = () => {};

  constructor(element: HTMLElement, source: CellSource, columnWidths: readonly number[], rowHeight: number) {
    this.element = element;
    this.source = source;
    this.rowHeight = rowHeight;
    element.style.setProperty('--row-height', `${rowHeight}px`);
    element.style.setProperty('--grid-width', `${columnWidths.reduce((a, b) => a + b, 0)}px`);
    columnWidths.forEach((width, c) => element.style.setProperty(`--column-${c}`, `${width}px`));

    // The page's markup may come with the first screen already drawn, as
    // this grid draws it: its rows are taken over where they stand, so
    // nothing moves and a scroll made meanwhile is kept.
    const drawn = element.querySelector<HTMLElement>(':scope > .grid-header');
    if (drawn !== null) {
      this.header = drawn;
      this.body = element.querySelector<HTMLElement>(':scope > .grid-body')!;
      this.spacer = this.body.querySelector<HTMLElement>(':scope > .grid-spacer')!;
      this.rows = Array.from(this.body.querySelectorAll<HTMLElement>(':scope > .grid-row'));
      for (const cell of this.body.querySelectorAll(':scope > .grid-row > .grid-cell')) {
        if (cell.firstChild === null) {
          cell.append(document.createTextNode('')); // a cell's text is always its one text node
        }
      }
      this.scrollTop = element.scrollTop;
    } else {
      this.header = document.createElement('div');
      this.header.className = 'grid-header';
      this.header.setAttribute('role', 'rowgroup');
      this.body = document.createElement('div');
      this.body.className = 'grid-body';
      this.body.setAttribute('role', 'rowgroup');
      this.spacer = document.createElement('div');
      this.spacer.className = 'grid-spacer';
      this.spacer.setAttribute('aria-hidden', 'true');
      this.body.append(this.spacer);
      element.append(this.header, this.body);
    }

    element.addEventListener(
      'scroll',
      () => {
        this.scrollTop = element.scrollTop;
        this.ScheduleDraw(false);
      },
      { passive: true },
    );
    element.addEventListener('keydown', (event) => this.OnKey(event));
    element.addEventListener('pointerdown', (event) => this.OnPointerDown(event));
    element.addEventListener('pointermove', (event) => this.OnPointerMove(event));
    element.addEventListener('pointerup', () => (this.dragging = false));
    // The subtraction behind a cell, as its tooltip, when the pointer comes to it.
    element.addEventListener('pointerover', (event) => {
      const position = this.CellAt(event);
      if (position !== undefined) {
        this.Explain(event.target as HTMLElement, position.column, position.row);
      }
    });
    element.addEventListener('focus', () => this.Draw());
    new ResizeObserver(([entry]) => {
      this.viewHeight = entry.contentRect.height - rowHeight; // below the header row
      this.ScheduleDraw(true);
    }).observe(element);
    document.addEventListener('copy', (event) => this.OnCopy(event));
  }

  // The source changed as a whole (a new mode): every cell is drawn anew.
  Reload(): void {
    // The view's height now, before the first resize report: a row made
    // current at start must be scrolled into the view it will have.
    this.viewHeight = this.element.clientHeight - this.rowHeight;
    this.element.setAttribute('aria-rowcount', String(this.source.RowCount()));
    this.spacer.style.height = `${(this.source.RowCount() - 1) * this.rowHeight}px`;
    // A shorter table scrolls no further than its end: the browser clamps its
    // own position at the next layout, and the rows are drawn for it now.
    this.scrollTop = Math.min(
      this.scrollTop,
      Math.max(0, (this.source.RowCount() - 1) * this.rowHeight - this.viewHeight),
    );
    this.DrawHeader();
    for (const row of this.rows) {
      delete row.dataset.row; // every cell is new
    }
    this.current = this.Clamp(this.current);
    this.anchor = { ...this.current };
    this.Draw();
  }

  CurrentCell(): CellPosition {
    return { ...this.current };
  }

  // Makes `row` current in the current column, scrolling only as far as it
  // takes to show it whole; the row already current changes nothing.
  SetRow(row: number): void {
    if (row === this.current.row) {
      return;
    }
    this.MoveTo({ column: this.current.column, row }, false);
  }

  // The selected cells as tab-separated lines, as a spreadsheet takes them.
  SelectionText(): string {
    const [from, to] = this.SelectedRange();
    const lines: string[] = [];
    for (let row = from.row; row <= to.row; ++row) {
      const cells: string[] = [];
      for (let column = from.column; column <= to.column; ++column) {
        cells.push(this.source.Cell(column, row));
      }
      lines.push(cells.join('\t'));
    }
    return lines.join('\n');
  }

  private Clamp(position: CellPosition): CellPosition {
    return {
      column: Math.min(Math.max(position.column, 0), this.source.ColumnCount() - 1),
      row: Math.min(Math.max(position.row, 1), this.source.RowCount() - 1),
    };
  }

  private SelectedRange(): [CellPosition, CellPosition] {
    return [
      { column: Math.min(this.anchor.column, this.current.column), row: Math.min(this.anchor.row, this.current.row) },
      { column: Math.max(this.anchor.column, this.current.column), row: Math.max(this.anchor.row, this.current.row) },
    ];
  }

  private MoveTo(position: CellPosition, extend: boolean): void {
    this.current = this.Clamp(position);
    if (!extend) {
      this.anchor = { ...this.current };
    }
    this.ScrollIntoView(this.current.row);
    this.Draw();
    this.onCurrentChanged(this.CurrentCell());
  }

  private ScrollIntoView(row: number): void {
    const top = (row - 1) * this.rowHeight;
    let scrollTop = this.scrollTop;
    if (top < scrollTop) {
      scrollTop = top;
    } else if (top + this.rowHeight > scrollTop + this.viewHeight) {
      scrollTop = top + this.rowHeight - this.viewHeight;
    }
    if (scrollTop !== this.scrollTop) {
      this.scrollTop = scrollTop;
      this.element.scrollTop = scrollTop;
    }
  }

  private VisibleRows(): number {
    return Math.max(1, Math.floor(this.viewHeight / this.rowHeight));
  }

  private OnKey(event: KeyboardEvent): void {
    const { column, row } = this.current;
    const page = this.VisibleRows();
    const last = this.source.RowCount() - 1;
    const ctrl = event.ctrlKey || event.metaKey;
    const moves: Record<string, CellPosition> = {
      ArrowUp: { column, row: row - 1 },
      ArrowDown: { column, row: row + 1 },
      ArrowLeft: { column: column - 1, row },
      ArrowRight: { column: column + 1, row },
      PageUp: { column, row: row - page },
      PageDown: { column, row: row + page },
      Home: ctrl ? { column, row: 1 } : { column: 0, row },
      End: ctrl ? { column, row: last } : { column: this.source.ColumnCount() - 1, row },
    };
    const target = moves[event.key];
    if (target !== undefined) {
      event.preventDefault();
      this.MoveTo(target, event.shiftKey);
    }
  }

  private CellAt(event: PointerEvent): CellPosition | undefined {
    const cell = (event.target as Element).closest<HTMLElement>('[role="gridcell"],[role="rowheader"]');
    const row = cell?.parentElement?.dataset.row;
    if (cell === null || row === undefined) {
      return undefined;
    }
    return { column: Number(cell.dataset.column), row: Number(row) };
  }

  private OnPointerDown(event: PointerEvent): void {
    const position = this.CellAt(event);
    if (position === undefined || event.button !== 0) {
      return;
    }
    this.dragging = event.pointerType === 'mouse';
    this.MoveTo(position, event.shiftKey);
  }

  private OnPointerMove(event: PointerEvent): void {
    const position = this.dragging ? this.CellAt(event) : undefined;
    if (position !== undefined && (position.row !== this.current.row || position.column !== this.current.column)) {
      this.MoveTo(position, true);
    }
  }

  private OnCopy(event: ClipboardEvent): void {
    if (document.activeElement !== this.element || event.clipboardData === null) {
      return;
    }
    event.clipboardData.setData('text/plain', this.SelectionText());
    event.preventDefault();
  }

  // Draws in the next frame; a scroll to where the rows were last drawn
  // (as after a move that drew them at once) needs nothing.
  // The cell's explanation as its tooltip, and as its description to a
  // screen reader; nothing for cells without one.
  private Explain(cell: HTMLElement, column: number, row: number): void {
    const explanation = this.source.Explanation(column, row);
    if (explanation === '') {
      cell.removeAttribute('title');
    } else if (cell.title !== explanation) {
      cell.title = explanation;
    }
  }

  private ScheduleDraw(anyway: boolean): void {
    this.drawAnyway ||= anyway;
    if (!this.drawPending) {
      this.drawPending = true;
      requestAnimationFrame(() => {
        this.drawPending = false;
        if (this.drawAnyway || this.scrollTop !== this.drawnAt) {
          this.Draw();
        }
        this.drawAnyway = false;
      });
    }
  }

  private DrawHeader(): void {
    const row = document.createElement('div');
    row.className = 'grid-row';
    row.setAttribute('role', 'row');
    row.setAttribute('aria-rowindex', '1');
    for (let column = 0; column < this.source.ColumnCount(); ++column) {
      const cell = document.createElement('div');
      cell.setAttribute('role', 'columnheader');
      cell.setAttribute('aria-colindex', String(column + 1));
      cell.className = `grid-cell column-${column}`;
      cell.textContent = this.source.Cell(column, 0);
      row.append(cell);
    }
    this.header.replaceChildren(row);
  }

  private MakeRow(): HTMLElement {
    const row = document.createElement('div');
    row.className = 'grid-row';
    row.setAttribute('role', 'row');
    for (let column = 0; column < this.source.ColumnCount(); ++column) {
      const cell = document.createElement('div');
      cell.setAttribute('role', column === 0 ? 'rowheader' : 'gridcell');
      cell.setAttribute('aria-colindex', String(column + 1));
      cell.className = `grid-cell column-${column}`;
      cell.dataset.column = String(column);
      cell.setAttribute('aria-selected', 'false');
      cell.append(document.createTextNode(''));
      row.append(cell);
    }
    this.body.append(row);
    return row;
  }

  // Draws the rows in view: each row element is reused for whichever row
  // scrolls into its place, and only what changed is touched, since every
  // change costs the browser layout work.
  private Draw(): void {
    const rowCount = this.source.RowCount() - 1;
    const first = Math.max(1, Math.floor(this.scrollTop / this.rowHeight) + 1 - Overscan);
    const count = Math.min(rowCount - first + 1, this.VisibleRows() + 2 * Overscan + 1);
    while (this.rows.length < count) {
      this.rows.push(this.MakeRow());
    }
    const [from, to] = this.SelectedRange();
    this.drawnAt = this.scrollTop;
    this.rows.forEach((element, i) => {
      const row = first + i;
      element.hidden = i >= count;
      if (element.hidden) {
        return;
      }
      if (element.dataset.row !== String(row)) {
        element.dataset.row = String(row);
        element.style.transform = `translateY(${(row - 1) * this.rowHeight}px)`;
        element.setAttribute('aria-rowindex', String(row + 1));
        const texts = this.source.RowCells(row);
        Array.from(element.children).forEach((cell, column) => {
          // The cell's own text node changes, not the node: far less to lay out again.
          const text = cell.firstChild as Text;
          if (text.data !== texts[column]) {
            text.data = texts[column];
          }
          cell.removeAttribute('title'); // explained again when pointed at
        });
      }
      Array.from(element.children).forEach((child, column) => {
        const cell = child as HTMLElement;
        const selected = row >= from.row && row <= to.row && column >= from.column && column <= to.column;
        if ((cell.getAttribute('aria-selected') === 'true') !== selected) {
          cell.setAttribute('aria-selected', String(selected));
        }
        const isCurrent = row === this.current.row && column === this.current.column;
        if (isCurrent) {
          cell.id = `cell-${row}-${column}`;
          this.Explain(cell, column, row);
        } else if (cell.id !== '') {
          cell.removeAttribute('id');
          cell.removeAttribute('title');
        }
        cell.classList.toggle('current', isCurrent);
      });
    });
    // Screen readers follow the current cell while it is drawn.
    const currentId = `cell-${this.current.row}-${this.current.column}`;
    if (document.getElementById(currentId) !== null) {
      this.element.setAttribute('aria-activedescendant', currentId);
    } else {
      this.element.removeAttribute('aria-activedescendant');
    }
  }
}
