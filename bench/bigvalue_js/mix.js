// The big-number mix of bench/bigvalue_bench.cpp (BM_BigValueMix) on break_infinity.js: the same inputs, the
// same chain of add, multiply, divide, compare, power and log10. Usage: node mix.js ITERATIONS [PASSES]
// Prints one line per pass: "pass <k> <milliseconds> ms <final value>".
'use strict';
const Decimal = require('break_infinity.js');

const kCount = 4096;

// The inputs both sides use: 10^(12 u) for u from a 32-bit xorshift seeded 2024.
function inputs() {
  let s = 2024;
  const next = () => {
    s ^= s << 13; s >>>= 0;
    s ^= s >>> 17;
    s ^= s << 5; s >>>= 0;
    return s / 4294967296;
  };
  const a = [], b = [];
  for (let i = 0; i < kCount; ++i) {
    a.push(new Decimal(Math.pow(10, 12 * next())));
    b.push(new Decimal(Math.pow(10, 12 * next())));
  }
  return {a, b};
}

function mix(iterations, a, b) {
  const limit = new Decimal(1e9);
  let x = new Decimal(1);
  for (let i = 0; i < iterations; ++i) {
    const j = i % kCount;
    x = x.add(a[j]);
    x = x.mul(b[j]);
    x = x.div(a[(j + 1) % kCount]);
    if (x.gt(limit)) x = x.div(limit);
    x = x.pow(0.5);
    x = x.add(x.log10());
  }
  return x;
}

const iterations = Number(process.argv[2] || 2000000);
const passes = Number(process.argv[3] || 3);
const {a, b} = inputs();
for (let k = 1; k <= passes; ++k) {
  const start = process.hrtime.bigint();
  const x = mix(iterations, a, b);
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  console.log(`pass ${k} ${ms.toFixed(2)} ms ${x.toString()}`);
}
