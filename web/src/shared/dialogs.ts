// The page's two dialogs: the error display, which says what went wrong and
// gives the focus back where it was, and the About window.

// Gives the focus back as a dialog closes, unless the person has already
// put it somewhere else: the close event comes a task after the dialog
// closed, and a fast click or key may have moved on by then. Where the
// browser put it back itself (where it was at showModal), the page's body
// or the dialog still count as where it was left.
class FocusReturn {
  private before: Element | null = null;
  private returnTo: HTMLElement | null = null;

  constructor(dialog: HTMLDialogElement) {
    dialog.addEventListener('close', () => {
      const now = document.activeElement;
      if (now === null || now === document.body || now === this.before || dialog.contains(now)) {
        this.returnTo?.focus();
      }
    });
  }

  // Call before showModal.
  Showing(returnTo: HTMLElement | null): void {
    this.before = document.activeElement;
    this.returnTo = returnTo;
  }
}

export class ErrorDisplay {
  private readonly dialog: HTMLDialogElement;
  private readonly focus: FocusReturn;

  constructor(dialog: HTMLDialogElement) {
    this.dialog = dialog;
    this.focus = new FocusReturn(dialog);
  }

  // Shows `message` (already in its final form, full stop and all) until OK.
  Show(message: string, returnTo: HTMLElement): void {
    this.focus.Showing(returnTo);
    this.dialog.querySelector('#ErrorText')!.textContent = message;
    this.dialog.showModal();
    this.dialog.querySelector<HTMLButtonElement>('#ErrorOk')!.focus();
  }
}

export class InfoForm {
  private readonly dialog: HTMLDialogElement;
  private readonly focus: FocusReturn;

  constructor(dialog: HTMLDialogElement, text: string) {
    this.dialog = dialog;
    dialog.querySelector('#Memo')!.textContent = text;
    // Enter closes it as Escape does, as in the desktop's About window.
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        dialog.close();
      }
    });
    this.focus = new FocusReturn(dialog);
  }

  Show(): void {
    if (this.dialog.open) {
      return;
    }
    this.focus.Showing(document.activeElement as HTMLElement | null);
    this.dialog.showModal();
    this.dialog.querySelector<HTMLElement>('#Memo')!.focus();
  }
}
