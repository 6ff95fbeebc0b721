// The table on the page: the ARIA grid pattern over a model it does not
// own. Only the rows in view exist as elements, so 9,991 rows scroll as
// lightly as ten; the texts are read from the source whenever a row is
// drawn, as the desktop's grid reads them from the model.

export interface CellSource {
  rowCount(): number; // the header row included
  columnCount(): number;
  cell(column: number, row: number): string;
  explanation(column: number, row: number): string; // "" for none
}

export interface CellPosition {
  column: number;
  row: number;
}

// Rows drawn beyond the visible ones, so that a quick scroll shows no gap.
const Overscan = 6;

export class StringGrid {
  readonly element: HTMLElement;
  private readonly source: CellSource;
  private readonly rowHeight: number;
  private readonly header: HTMLElement;
  private readonly body: HTMLElement;
  private readonly spacer: HTMLElement;
  private rows: HTMLElement[] = [];
  private current: CellPosition = { column: 1, row: 1 };
  private anchor: CellPosition = { column: 1, row: 1 };
  private drawPending = false;
  private dragging = false;
  onCurrentChanged: (position: CellPosition) => void = () => {};

  constructor(element: HTMLElement, source: CellSource, columnWidths: readonly number[], rowHeight: number) {
    this.element = element;
    this.source = source;
    this.rowHeight = rowHeight;
    element.style.setProperty('--row-height', `${rowHeight}px`);
    element.style.setProperty('--grid-width', `${columnWidths.reduce((a, b) => a + b, 0)}px`);
    columnWidths.forEach((width, c) => element.style.setProperty(`--column-${c}`, `${width}px`));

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

    element.addEventListener('scroll', () => this.scheduleDraw(), { passive: true });
    element.addEventListener('keydown', (event) => this.onKey(event));
    element.addEventListener('pointerdown', (event) => this.onPointerDown(event));
    element.addEventListener('pointermove', (event) => this.onPointerMove(event));
    element.addEventListener('pointerup', () => (this.dragging = false));
    element.addEventListener('focus', () => this.draw());
    new ResizeObserver(() => this.scheduleDraw()).observe(element);
    document.addEventListener('copy', (event) => this.onCopy(event));
  }

  // The source changed as a whole (a new mode): every cell is drawn anew.
  reload(): void {
    this.element.setAttribute('aria-rowcount', String(this.source.rowCount()));
    this.spacer.style.height = `${(this.source.rowCount() - 1) * this.rowHeight}px`;
    this.drawHeader();
    this.current = this.clamp(this.current);
    this.anchor = { ...this.current };
    this.draw();
  }

  currentCell(): CellPosition {
    return { ...this.current };
  }

  // Makes `row` current in the current column, scrolling only as far as it
  // takes to show it whole; the row already current changes nothing.
  setRow(row: number): void {
    if (row === this.current.row) {
      return;
    }
    this.moveTo({ column: this.current.column, row }, false);
  }

  // The selected cells as tab-separated lines, as a spreadsheet takes them.
  selectionText(): string {
    const [from, to] = this.selectedRange();
    const lines: string[] = [];
    for (let row = from.row; row <= to.row; ++row) {
      const cells: string[] = [];
      for (let column = from.column; column <= to.column; ++column) {
        cells.push(this.source.cell(column, row));
      }
      lines.push(cells.join('\t'));
    }
    return lines.join('\n');
  }

  private clamp(position: CellPosition): CellPosition {
    return {
      column: Math.min(Math.max(position.column, 0), this.source.columnCount() - 1),
      row: Math.min(Math.max(position.row, 1), this.source.rowCount() - 1),
    };
  }

  private selectedRange(): [CellPosition, CellPosition] {
    return [
      { column: Math.min(this.anchor.column, this.current.column), row: Math.min(this.anchor.row, this.current.row) },
      { column: Math.max(this.anchor.column, this.current.column), row: Math.max(this.anchor.row, this.current.row) },
    ];
  }

  private moveTo(position: CellPosition, extend: boolean): void {
    this.current = this.clamp(position);
    if (!extend) {
      this.anchor = { ...this.current };
    }
    this.scrollIntoView(this.current.row);
    this.draw();
    this.onCurrentChanged(this.currentCell());
  }

  private scrollIntoView(row: number): void {
    const top = (row - 1) * this.rowHeight;
    const visible = this.element.clientHeight - this.header.offsetHeight;
    if (top < this.element.scrollTop) {
      this.element.scrollTop = top;
    } else if (top + this.rowHeight > this.element.scrollTop + visible) {
      this.element.scrollTop = top + this.rowHeight - visible;
    }
  }

  private visibleRows(): number {
    return Math.max(1, Math.floor((this.element.clientHeight - this.header.offsetHeight) / this.rowHeight));
  }

  private onKey(event: KeyboardEvent): void {
    const { column, row } = this.current;
    const page = this.visibleRows();
    const last = this.source.rowCount() - 1;
    const ctrl = event.ctrlKey || event.metaKey;
    const moves: Record<string, CellPosition> = {
      ArrowUp: { column, row: row - 1 },
      ArrowDown: { column, row: row + 1 },
      ArrowLeft: { column: column - 1, row },
      ArrowRight: { column: column + 1, row },
      PageUp: { column, row: row - page },
      PageDown: { column, row: row + page },
      Home: ctrl ? { column, row: 1 } : { column: 0, row },
      End: ctrl ? { column, row: last } : { column: this.source.columnCount() - 1, row },
    };
    const target = moves[event.key];
    if (target !== undefined) {
      event.preventDefault();
      this.moveTo(target, event.shiftKey);
    }
  }

  private cellAt(event: PointerEvent): CellPosition | undefined {
    const cell = (event.target as Element).closest<HTMLElement>('[role="gridcell"],[role="rowheader"]');
    if (cell === null || cell.dataset.row === undefined) {
      return undefined;
    }
    return { column: Number(cell.dataset.column), row: Number(cell.dataset.row) };
  }

  private onPointerDown(event: PointerEvent): void {
    const position = this.cellAt(event);
    if (position === undefined || event.button !== 0) {
      return;
    }
    this.dragging = event.pointerType === 'mouse';
    this.moveTo(position, event.shiftKey);
  }

  private onPointerMove(event: PointerEvent): void {
    const position = this.dragging ? this.cellAt(event) : undefined;
    if (position !== undefined && (position.row !== this.current.row || position.column !== this.current.column)) {
      this.moveTo(position, true);
    }
  }

  private onCopy(event: ClipboardEvent): void {
    if (document.activeElement !== this.element || event.clipboardData === null) {
      return;
    }
    event.clipboardData.setData('text/plain', this.selectionText());
    event.preventDefault();
  }

  private scheduleDraw(): void {
    if (!this.drawPending) {
      this.drawPending = true;
      requestAnimationFrame(() => {
        this.drawPending = false;
        this.draw();
      });
    }
  }

  private drawHeader(): void {
    const row = document.createElement('div');
    row.className = 'grid-row';
    row.setAttribute('role', 'row');
    row.setAttribute('aria-rowindex', '1');
    for (let column = 0; column < this.source.columnCount(); ++column) {
      const cell = document.createElement('div');
      cell.setAttribute('role', 'columnheader');
      cell.setAttribute('aria-colindex', String(column + 1));
      cell.className = `grid-cell column-${column}`;
      cell.textContent = this.source.cell(column, 0);
      row.append(cell);
    }
    this.header.replaceChildren(row);
  }

  private makeRow(): HTMLElement {
    const row = document.createElement('div');
    row.className = 'grid-row';
    row.setAttribute('role', 'row');
    for (let column = 0; column < this.source.columnCount(); ++column) {
      const cell = document.createElement('div');
      cell.setAttribute('role', column === 0 ? 'rowheader' : 'gridcell');
      cell.setAttribute('aria-colindex', String(column + 1));
      cell.className = `grid-cell column-${column}`;
      cell.dataset.column = String(column);
      row.append(cell);
    }
    this.body.append(row);
    return row;
  }

  // Draws the rows in view: each row element is reused for whichever row
  // scrolls into its place.
  private draw(): void {
    const rowCount = this.source.rowCount() - 1;
    const first = Math.max(1, Math.floor(this.element.scrollTop / this.rowHeight) + 1 - Overscan);
    const count = Math.min(rowCount - first + 1, this.visibleRows() + 2 * Overscan + 1);
    while (this.rows.length < count) {
      this.rows.push(this.makeRow());
    }
    const [from, to] = this.selectedRange();
    this.rows.forEach((element, i) => {
      const row = first + i;
      element.hidden = i >= count;
      if (element.hidden) {
        return;
      }
      element.style.transform = `translateY(${(row - 1) * this.rowHeight}px)`;
      element.setAttribute('aria-rowindex', String(row + 1));
      const selectedRow = row >= from.row && row <= to.row;
      element.classList.toggle('current-row', row === this.current.row);
      Array.from(element.children).forEach((child, column) => {
        const cell = child as HTMLElement;
        cell.id = `cell-${row}-${column}`;
        cell.dataset.row = String(row);
        cell.textContent = this.source.cell(column, row);
        const explanation = this.source.explanation(column, row);
        if (explanation === '') {
          cell.removeAttribute('title');
        } else {
          cell.title = explanation;
        }
        const selected = selectedRow && column >= from.column && column <= to.column;
        cell.setAttribute('aria-selected', String(selected));
        cell.classList.toggle('current', row === this.current.row && column === this.current.column);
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
