// Runs surveys in a worker and keeps the last few: a new routine stops the
// one before it, Cancel stops it, and a routine surveyed before comes back
// at once. A spare worker waits ready, so a stopped survey's successor
// starts without loading the module again.
import { CurrentLanguage } from '../shared/language';
import type { SurveyView } from '../shared/numora';
import type { SurveyReply, SurveyRequest } from './survey.worker';

export interface Surveyed {
  view: SurveyView;
  steps: Uint16Array | null; // per number, when mapped
  attractors: Uint16Array | null;
}

export type SurveyOutcome = { kind: 'done'; surveyed: Surveyed } | { kind: 'cancelled' };

const RecentRoutines = 8;
const SpareDelay = 5000; // milliseconds

function NewWorker(): Worker {
  return new Worker(new URL('./survey.worker.ts', import.meta.url), { type: 'module', name: 'survey' });
}

export class Surveyor {
  private worker = NewWorker();
  // Made a while after the first survey is in, so that its warm-up does not
  // slow the surveys the user asks for then.
  private spare: Worker | undefined;
  private spareDue = false;
  private running: ((outcome: SurveyOutcome) => void) | undefined;
  private readonly recent = new Map<string, Surveyed>();
  onProgress: (done: number, of: number) => void = () => {};

  // The routine's survey: from those kept, or from the worker.
  survey(base: number, digits: number): Promise<SurveyOutcome> {
    this.cancel();
    const key = `${base}:${digits}`;
    const kept = this.recent.get(key);
    if (kept !== undefined) {
      this.recent.delete(key); // the newest again
      this.recent.set(key, kept);
      return Promise.resolve({ kind: 'done', surveyed: kept });
    }
    // For the benchmarks: from the request to the survey in hand.
    const started = performance.now();
    return new Promise((resolve) => {
      this.running = resolve;
      this.worker.onmessage = (event: MessageEvent<SurveyReply>) => {
        const reply = event.data;
        if (reply.kind === 'progress') {
          this.onProgress(reply.done, reply.of);
        } else if (reply.kind === 'done') {
          this.running = undefined;
          if (!this.spareDue) {
            this.spareDue = true;
            setTimeout(() => (this.spare ??= NewWorker()), SpareDelay);
          }
          performance.measure('numora-survey', { start: started, detail: key });
          const surveyed = { view: JSON.parse(reply.view) as SurveyView, steps: reply.steps, attractors: reply.attractors };
          if (surveyed.view.error === undefined) {
            this.keep(key, surveyed);
          }
          resolve({ kind: 'done', surveyed });
        }
      };
      const request: SurveyRequest = { base, digits, language: CurrentLanguage() };
      this.worker.postMessage(request);
    });
  }

  isRunning(): boolean {
    return this.running !== undefined;
  }

  // Stops the survey under way, if any, at once.
  cancel(): void {
    if (this.running === undefined) {
      return;
    }
    const resolve = this.running;
    this.running = undefined;
    this.worker.terminate();
    this.worker = this.spare ?? NewWorker();
    this.spare = NewWorker();
    resolve({ kind: 'cancelled' });
  }

  private keep(key: string, surveyed: Surveyed): void {
    this.recent.set(key, surveyed);
    if (this.recent.size > RecentRoutines) {
      this.recent.delete(this.recent.keys().next().value!);
    }
  }
}
