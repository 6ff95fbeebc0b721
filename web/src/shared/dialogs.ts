// The page's two dialogs: the error display, which says what went wrong and
// gives the focus back where it was, and the About window.

export class ErrorDisplay {
  private readonly dialog: HTMLDialogElement;
  private returnTo: HTMLElement | null = null;

  constructor(dialog: HTMLDialogElement) {
    this.dialog = dialog;
    dialog.addEventListener('close', () => this.returnTo?.focus());
  }

  // Shows `message` (already in its final form, full stop and all) until OK.
  show(message: string, returnTo: HTMLElement): void {
    this.returnTo = returnTo;
    this.dialog.querySelector('#ErrorText')!.textContent = message;
    this.dialog.showModal();
    this.dialog.querySelector<HTMLButtonElement>('#ErrorOk')!.focus();
  }
}

export class InfoForm {
  private readonly dialog: HTMLDialogElement;
  private returnTo: Element | null = null;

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
    dialog.addEventListener('close', () => (this.returnTo as HTMLElement | null)?.focus());
  }

  show(): void {
    if (this.dialog.open) {
      return;
    }
    this.returnTo = document.activeElement;
    this.dialog.showModal();
    this.dialog.querySelector<HTMLElement>('#Memo')!.focus();
  }
}
