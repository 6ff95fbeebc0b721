export function ReadCatalogue(text: string, firstForms?: number[]): Record<string, string>;
