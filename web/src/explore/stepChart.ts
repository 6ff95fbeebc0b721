// The steps chart: one bar per step count, lying, so that any number of
// them fits; each bar in parts by attractor, its count and share at its
// end. A bar is a toggle button: pressed, its numbers are outlined in the
// map. Counts and shares are the C++'s texts, grouped as the table's.
import { Made } from '../shared/dom';
import type { ColourBy } from './mapView';
import type { SurveyView } from '../shared/numora';

function Css(rgb: number): string {
  return `#${rgb.toString(16).padStart(6, '0')}`;
}

export class StepChart {
  private readonly element: HTMLElement;
  private buttons: HTMLButtonElement[] = [];
  onPressed: (steps: number) => void = () => {}; // 0: none

  constructor(element: HTMLElement) {
    this.element = element;
    element.addEventListener('keydown', (event) => this.OnKey(event));
  }

  Show(view: SurveyView | undefined, colourBy: ColourBy, outlinedAttractor: number): void {
    const rows = (view?.bars ?? []).map((bar) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'bar';
      button.dataset.steps = String(bar.steps);
      button.setAttribute('aria-pressed', 'false');
      button.title = bar.text;
      button.tabIndex = -1;
      const label = document.createElement('span');
      label.className = 'bar-steps';
      label.textContent = String(bar.steps);
      const track = document.createElement('span');
      track.className = 'bar-track';
      const fill = document.createElement('span');
      fill.className = 'bar-fill';
      fill.style.width = `${(bar.length * 100).toFixed(3)}%`;
      const whole = bar.parts.reduce((sum, [, length]) => sum + length, 0) || 1;
      for (const [attractor, length] of bar.parts) {
        const part = document.createElement('span');
        part.style.flexGrow = String(length / whole);
        part.style.background = Css(
          colourBy === 'steps' ? view!.stepColours[bar.steps] : view!.attractorColours[attractor],
        );
        if (attractor === outlinedAttractor) {
          part.className = 'outlined';
        }
        fill.append(part);
      }
      track.append(fill);
      const words = document.createElement('span');
      words.className = 'bar-words';
      words.textContent = `${bar.grouped}  ${bar.share}`;
      // Read out as a sentence; the figures beside the bar are for the eye.
      const spoken = Made('span', 'visually-hidden bar-text', bar.text);
      for (const part of [label, track, words]) {
        part.setAttribute('aria-hidden', 'true');
      }
      button.append(spoken, label, track, words);
      button.addEventListener('click', () => this.Press(button));
      return button;
    });
    this.buttons = rows;
    if (rows.length > 0) {
      rows[0].tabIndex = 0;
    }
    this.element.replaceChildren(...rows);
  }

  private Press(button: HTMLButtonElement): void {
    const pressed = button.getAttribute('aria-pressed') !== 'true';
    for (const other of this.buttons) {
      other.setAttribute('aria-pressed', String(other === button && pressed));
    }
    this.Focus(button);
    this.onPressed(pressed ? Number(button.dataset.steps) : 0);
  }

  private Focus(button: HTMLButtonElement): void {
    for (const other of this.buttons) {
      other.tabIndex = other === button ? 0 : -1;
    }
    button.focus();
  }

  // Along the bars with the arrow keys, Home and End; one Tab stop for all.
  private OnKey(event: KeyboardEvent): void {
    const at = this.buttons.indexOf(document.activeElement as HTMLButtonElement);
    const to = {
      ArrowDown: at + 1,
      ArrowRight: at + 1,
      ArrowUp: at - 1,
      ArrowLeft: at - 1,
      Home: 0,
      End: this.buttons.length - 1,
    }[event.key];
    if (at < 0 || to === undefined) {
      return;
    }
    event.preventDefault();
    this.Focus(this.buttons[Math.max(0, Math.min(to, this.buttons.length - 1))]);
  }
}
