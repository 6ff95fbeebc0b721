import { defineConfig } from 'vitest/config';

// Unit tests of the page's own logic, in Node.
export default defineConfig({
  define: { __NUMORA_BUILD__: '"test"', __NUMORA_CATALOGUES__: '{}' },
  test: { include: ['tests/unit/**/*.test.ts'], environment: 'node' },
});
