// The table's geometry, which the page's grid draws with and the build
// writes into the first paint's markup and stylesheet, so both agree.

// The desktop's column widths and row height, in CSS pixels, widened where
// the page's font needs it for the bold headers.
export const ColumnWidths: readonly number[] = [60, 92, 66, 66, 66, 66, 66, 66, 66, 66, 112];
export const RowHeight = 21;

// The rows the page's markup comes with: a tall window's first screen and
// the grid's overscan below it. More only make the page heavier.
export const FirstPaintRows = 48;

// The cell current when the table is first shown.
export const FirstCurrentCell = { column: 1, row: 1 } as const;
