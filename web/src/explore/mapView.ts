// The map of every starting value: one square per number, rows by its
// first digits, columns by its last ones, coloured by the steps it needs or
// by its attractor. A canvas of one pixel per square, scaled up crisply;
// each routine keeps its pictures as canvases of their own, so that going
// back to one shows it without drawing or copying a million squares again.
// Hover or the arrow keys show a number's path; a click or Enter chooses it.
import { Filled, Tr } from '../shared/language';
import type { Surveyed } from './surveyor';

export type ColourBy = 'steps' | 'attractor';

// The outlined numbers stand out: the others are darkened to this share.
const Dimmed = 0.4;
const MostZoom = 32;

export class MapView {
  readonly element: HTMLElement; // focusable: the map as a whole
  private canvas: HTMLCanvasElement;
  private readonly scratch = document.createElement('canvas'); // outlined pictures
  private readonly cursorBox: HTMLElement;
  private readonly tip: HTMLElement;
  private readonly spoken: HTMLElement; // read out as the cursor moves
  private surveyed: Surveyed | undefined;
  private colourBy: ColourBy = 'steps';
  private outlinedAttractor = -1;
  private outlinedSteps = 0;
  private side = 1; // CSS pixels per square
  private fitSide = 1;
  private zoom = 1;
  private cursor = 0;
  // Each routine's pictures without an outline, kept while the routine is.
  private readonly pictures = new WeakMap<Surveyed, Map<ColourBy, HTMLCanvasElement>>();
  describe: (index: number) => string = () => '';
  onChoose: (index: number) => void = () => {};

  constructor(
    element: HTMLElement,
    canvas: HTMLCanvasElement,
    cursorBox: HTMLElement,
    tip: HTMLElement,
    spoken: HTMLElement,
  ) {
    this.element = element;
    this.canvas = canvas;
    this.cursorBox = cursorBox;
    this.tip = tip;
    this.spoken = spoken;
    element.addEventListener('pointermove', (event) => this.Hover(event));
    element.addEventListener('pointerleave', () => (this.tip.hidden = true));
    element.addEventListener('click', (event) => {
      const index = this.IndexAt(event);
      if (index >= 0) {
        this.SetCursor(index);
        this.onChoose(index);
      }
    });
    element.addEventListener('keydown', (event) => this.OnKey(event));
    element.addEventListener('focus', () => this.ShowCursor());
    element.addEventListener('blur', () => {
      this.cursorBox.hidden = true;
      this.tip.hidden = true;
    });
  }

  get columns(): number {
    return this.surveyed?.view.columns ?? 0;
  }

  get rows(): number {
    return this.surveyed?.view.rows ?? 0;
  }

  // A new routine, or none: fitted to `width` CSS pixels and at most `height`,
  // painted in `colourBy`.
  SetRoutine(surveyed: Surveyed | undefined, width: number, height: number, colourBy: ColourBy): void {
    this.colourBy = colourBy;
    this.surveyed = surveyed?.steps != null ? surveyed : undefined;
    this.outlinedAttractor = -1;
    this.outlinedSteps = 0;
    this.cursor = 0;
    this.zoom = 1;
    if (this.surveyed !== undefined) {
      this.fitSide = Math.max(1, Math.min(Math.floor(width / this.columns), Math.floor(height / this.rows)));
    }
    this.ApplyZoom();
    this.Paint();
  }

  SetColourBy(colourBy: ColourBy): void {
    if (colourBy !== this.colourBy) {
      this.colourBy = colourBy;
      this.Paint();
    }
  }

  // Outlines an attractor's basin (-1: none).
  SetOutlinedAttractor(index: number): void {
    this.outlinedAttractor = index;
    this.outlinedSteps = 0;
    this.Paint();
  }

  // Outlines the starting values that need `steps` (0: none).
  SetOutlinedSteps(steps: number): void {
    this.outlinedSteps = steps;
    this.outlinedAttractor = -1;
    this.Paint();
  }

  ZoomIn(): void {
    this.zoom = Math.min(this.zoom * 2, MostZoom);
    this.ApplyZoom();
  }

  ZoomOut(): void {
    this.zoom = Math.max(this.zoom / 2, 1);
    this.ApplyZoom();
  }

  private ApplyZoom(): void {
    this.side = this.fitSide * this.zoom;
    this.canvas.style.width = `${this.columns * this.side}px`;
    this.canvas.style.height = `${this.rows * this.side}px`;
    this.element.setAttribute(
      'aria-label',
      this.surveyed === undefined ? Tr('map') : `${Tr('mapAll')}, ${Filled(Tr('rowsBy'), this.rows, this.columns)}`,
    );
    if (document.activeElement === this.element) {
      this.ShowCursor();
    }
  }

  // Shows the picture for the colouring and outline: one kept, or one
  // painted now.
  private Paint(): void {
    const surveyed = this.surveyed;
    if (surveyed === undefined) {
      return;
    }
    const anyOutline = this.outlinedAttractor >= 0 || this.outlinedSteps > 0;
    const kept = this.pictures.get(surveyed) ?? new Map<ColourBy, HTMLCanvasElement>();
    this.pictures.set(surveyed, kept);
    let picture = anyOutline ? this.scratch : kept.get(this.colourBy);
    if (picture === undefined || anyOutline) {
      picture ??= document.createElement('canvas');
      this.Draw(surveyed, picture, anyOutline);
      if (!anyOutline) {
        kept.set(this.colourBy, picture);
      }
    }
    if (picture !== this.canvas) {
      picture.className = this.canvas.className;
      picture.setAttribute('aria-hidden', 'true');
      this.canvas.replaceWith(picture);
      this.canvas = picture;
      this.ApplyZoom();
    }
  }

  // Every square's colour, from a table made once per picture: a million
  // squares then cost a look-up each.
  private Draw(surveyed: Surveyed, canvas: HTMLCanvasElement, anyOutline: boolean): void {
    canvas.width = this.columns;
    canvas.height = this.rows;
    const context = canvas.getContext('2d');
    if (context === null) {
      return;
    }
    const { view, steps, attractors } = surveyed;
    const bySteps = this.colourBy === 'steps';
    const colours = bySteps ? view.stepColours : view.attractorColours;
    const repdigit = view.attractorColours[0];
    const pixel = (rgb: number, dim: boolean): number => {
      const f = dim ? Dimmed : 1;
      // ImageData is RGBA in memory: little-endian words read ABGR.
      return (
        (0xff000000 |
          (Math.round((rgb & 0xff) * f) << 16) |
          (Math.round(((rgb >> 8) & 0xff) * f) << 8) |
          Math.round(((rgb >> 16) & 0xff) * f)) >>>
        0
      );
    };
    const lit = colours.map((rgb) => pixel(rgb, false));
    const dark = colours.map((rgb) => pixel(rgb, true));
    const repdigitLit = pixel(repdigit, false);
    const repdigitDark = pixel(repdigit, true);
    const image = context.createImageData(this.columns, this.rows);
    const words = new Uint32Array(image.data.buffer);
    const stepsOf = steps!;
    const attractorOf = attractors!;
    for (let n = 0; n < words.length; ++n) {
      const attractor = attractorOf[n];
      const shown =
        !anyOutline ||
        (this.outlinedSteps > 0
          ? stepsOf[n] === this.outlinedSteps && attractor !== 0
          : attractor === this.outlinedAttractor);
      const key = bySteps ? stepsOf[n] : attractor;
      // Attractor 0 is 0 itself, where the repdigits go: grey either way.
      words[n] = attractor === 0 ? (shown ? repdigitLit : repdigitDark) : shown ? lit[key] : dark[key];
    }
    context.putImageData(image, 0, 0);
  }

  private IndexAt(event: MouseEvent): number {
    const column = Math.floor(event.offsetX / this.side);
    const row = Math.floor(event.offsetY / this.side);
    if (this.surveyed === undefined || column < 0 || row < 0 || column >= this.columns || row >= this.rows) {
      return -1;
    }
    return row * this.columns + column;
  }

  private Hover(event: PointerEvent): void {
    const index = this.IndexAt(event);
    if (index < 0 || event.pointerType === 'touch') {
      this.tip.hidden = true;
      return;
    }
    this.ShowTip(index, event.offsetX + 16, event.offsetY + 16);
  }

  private ShowTip(index: number, x: number, y: number): void {
    this.tip.textContent = this.describe(index);
    this.tip.style.left = `${x}px`;
    this.tip.style.top = `${y}px`;
    this.tip.hidden = false;
  }

  private OnKey(event: KeyboardEvent): void {
    if (this.surveyed === undefined) {
      return;
    }
    const moves: Record<string, number> = {
      ArrowLeft: -1,
      ArrowRight: 1,
      ArrowUp: -this.columns,
      ArrowDown: this.columns,
    };
    if (event.key in moves) {
      event.preventDefault();
      const next = this.cursor + moves[event.key];
      const sameRow = Math.floor(next / this.columns) === Math.floor(this.cursor / this.columns);
      if (next >= 0 && next < this.columns * this.rows && (Math.abs(moves[event.key]) !== 1 || sameRow)) {
        this.SetCursor(next);
      }
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      this.onChoose(this.cursor);
    } else if (event.key === '+' || event.key === '=') {
      this.ZoomIn();
    } else if (event.key === '-') {
      this.ZoomOut();
    }
  }

  private SetCursor(index: number): void {
    this.cursor = index;
    this.ShowCursor();
  }

  // The cursor's square, outlined, its path beside it and spoken.
  private ShowCursor(): void {
    if (this.surveyed === undefined) {
      return;
    }
    const x = (this.cursor % this.columns) * this.side;
    const y = Math.floor(this.cursor / this.columns) * this.side;
    const size = Math.max(this.side, 6);
    Object.assign(this.cursorBox.style, {
      left: `${x - 2}px`,
      top: `${y - 2}px`,
      width: `${size + 4}px`,
      height: `${size + 4}px`,
    });
    this.cursorBox.hidden = false;
    this.cursorBox.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    this.ShowTip(this.cursor, x + size + 8, y + size + 8);
    this.spoken.textContent = this.describe(this.cursor);
  }
}
