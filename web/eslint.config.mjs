// The page's lint: the language's recommended rules, and the house's one
// naming style for methods (PascalCase, as the C++), checked.
import js from '@eslint/js';
import globals from 'globals';
import tseslint from 'typescript-eslint';

export default tseslint.config(
  { ignores: ['dist/', 'node_modules/', 'src/shared/wasm/', 'public/'] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    // The workbook drops the control characters XML refuses, by a pattern.
    rules: { 'no-control-regex': 'off' },
  },
  // Filled in by the build, and by the SCORM runtime the test launcher loads.
  {
    files: ['scripts/sw-start.js'],
    languageOptions: { globals: { __START_CACHE__: 'readonly', __START_FILES__: 'readonly' } },
  },
  {
    files: ['tests/scorm/launcher.js'],
    languageOptions: { globals: { Scorm12API: 'readonly', Scorm2004API: 'readonly' } },
  },
  {
    files: ['src/**/*.ts'],
    // The binding's types keep Embind's own names (delete()).
    ignores: ['src/shared/numora.ts'],
    rules: {
      '@typescript-eslint/naming-convention': [
        'error',
        // Callbacks a view's owner sets are fields, in camelCase.
        {
          selector: 'classMethod',
          filter: { regex: '^(on[A-Z]\\w*|tableDigits|freshSeed|describe)$', match: true },
          format: ['camelCase'],
        },
        { selector: ['classMethod', 'typeMethod'], format: ['PascalCase'] },
      ],
    },
  },
);
