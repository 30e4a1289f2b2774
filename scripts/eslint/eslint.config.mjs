// ESLint's rules for the JavaScript that ships: the page's modules, its service worker, the
// Node preamble of the headless WebAssembly build, the browser tests and the CTest tests' Node
// scripts. scripts/lint runs it
// from the repository's root, so the patterns below are relative to the root.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    // A caught error that is not used is the usual way to say "any failure will do".
    rules: { 'no-unused-vars': ['error', { caughtErrors: 'none' }] },
  },
  {
    files: ['web/page/**/*.js'],
    ignores: ['web/page/sw.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['web/page/sw.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    // Emscripten puts it before the generated code, whose objects it uses.
    files: ['web/node_environment.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ...globals.node, Module: 'writable', ENV: 'readonly', FS: 'readonly' },
    },
  },
  {
    // Node runs the page's modules for the CTest tests.
    files: ['tests/**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
  {
    // Node drives the browser; the functions it hands to the page run there.
    files: ['web/tests/**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
];
