import { readdirSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { ReadCatalogue } from '../../scripts/catalogue.mjs';
import { ReadAddress, WriteAddress } from '../../src/shared/address';
import { Languages, LinkedLanguage, NumberStyleOf, PickLanguage } from '../../src/shared/language';

describe('the languages', () => {
  it('reads a catalogue as lupdate writes it, leaving out what is not yet translated', () => {
    const catalogue = ReadCatalogue(
      `<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>numora: %1 See &apos;numora --help&apos;.
</source>
        <translation>numora : %1 Voir &apos;numora --help&apos;.
</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="vanished">Ancien</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit</source>
        <comment>%n digits</comment>
        <translation type="unfinished">
            <numerusform>%n chiffre</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>`,
      [0, 1],
    );
    expect(catalogue).toEqual({
      '\u0004plural': '0,1',
      "CommandLine\u0004numora: %1 See 'numora --help'.\n": "numora : %1 Voir 'numora --help'.\n",
      'CommandLine\u0004%n step': '%n étape\u001f%n étapes',
    });
  });

  it('picks the first of the browser’s languages it speaks, English first keeping English', () => {
    const cases: [string[], string][] = [
      [['de-AT', 'en'], 'de'],
      [['pt-PT'], 'pt-BR'],
      [['zh-TW', 'fr'], 'fr'],
      [['zh'], 'zh-CN'],
      [['en-GB', 'de'], 'en'],
      [['it', 'mr-IN'], 'mr'],
      [['ja'], 'en'],
    ];
    for (const [browser, tag] of cases) {
      expect(PickLanguage(browser), browser.join()).toBe(tag);
    }
  });

  it('offers English and the language of every catalogue the desktop builds', () => {
    const catalogues = readdirSync(new URL('../../../translations/', import.meta.url))
      .filter((name) => /^numora_\w+\.ts$/.test(name))
      .map((name) => name.slice('numora_'.length, -'.ts'.length).replace('_', '-'));
    expect(Languages.map((language) => language.tag).sort()).toEqual(['en', ...catalogues].sort());
  });

  it('keeps a language the link names, and drops one it does not speak', () => {
    expect(LinkedLanguage('PT-br')).toBe('pt-BR');
    expect(LinkedLanguage('zh_CN')).toBe('zh-CN');
    expect(LinkedLanguage('xx')).toBeUndefined();
    expect(ReadAddress('#explore&base=12&lang=mr', [3, 4])).toEqual({ view: 'explore', base: 12, lang: 'mr' });
    expect(ReadAddress('#lang=%3Cscript%3E', [3, 4])).toEqual({ view: 'table' });
    expect(WriteAddress({ view: 'table', digits: 3, lang: 'zh-CN' })).toBe('#digits=3&lang=zh-CN');
  });

  // The same spacing the desktop's test expects: CLDR's, from the browser's (here Node's) data.
  it('writes a share as CLDR writes the language’s percentages', () => {
    const cases: [string, string, string][] = [
      ['en', '', '.'],
      ['de', '\u00A0', ','],
      ['es', '\u00A0', ','],
      ['fr', '\u00A0', ','],
      ['pt-BR', '', ','],
      ['hi', '', '.'],
      ['mr', '', '.'],
      ['zh-CN', '', '.'],
    ];
    for (const [tag, percentSpace, decimalMark] of cases) {
      expect(NumberStyleOf(tag), tag).toMatchObject({ percentSpace, decimalMark });
    }
  });
});
