export interface PageText {
  context: string;
  source: string;
}
export const PageTexts: Record<string, PageText>;
