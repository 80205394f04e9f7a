// Where the web bundle's code bytes go: reads a .wasm linked with --profiling-funcs (so its name
// section names every function) and prints each section's size, then the largest functions and
// the totals per name prefix. scripts/web --profile links such a copy and runs this on it.
// Usage: node web/wasm_sizes.mjs FILE.wasm [TOP_FUNCTIONS] [TOP_PREFIXES]
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

const [file, topFunctionsArg = "60", topPrefixesArg = "40"] = process.argv.slice(2);
if (!file) {
    console.error("usage: node web/wasm_sizes.mjs FILE.wasm [TOP_FUNCTIONS] [TOP_PREFIXES]");
    process.exit(2);
}
const bytes = readFileSync(file);

class Reader {
    constructor(buffer, position = 0) {
        this.buffer = buffer;
        this.position = position;
    }
    byte() {
        return this.buffer[this.position++];
    }
    u32() {
        let result = 0;
        let shift = 0;
        for (;;) {
            const b = this.byte();
            result += (b & 0x7f) * 2 ** shift;
            if ((b & 0x80) === 0) return result;
            shift += 7;
        }
    }
    name() {
        const length = this.u32();
        const text = this.buffer.toString("utf8", this.position, this.position + length);
        this.position += length;
        return text;
    }
    limits() {
        const flags = this.byte();
        this.u32();
        if (flags & 1) this.u32();
    }
}

const kSectionNames = ["custom", "type", "import", "function", "table", "memory", "global",
    "export", "start", "element", "code", "data", "datacount", "tag"];

// Imported functions come first in the function index space, so the code section's bodies are
// numbered after them.
function countImportedFunctions(reader, end) {
    let functions = 0;
    const count = reader.u32();
    for (let i = 0; i < count && reader.position < end; ++i) {
        reader.name();
        reader.name();
        const kind = reader.byte();
        if (kind === 0) {
            reader.u32();
            ++functions;
        } else if (kind === 1) {
            reader.byte();
            reader.limits();
        } else if (kind === 2) {
            reader.limits();
        } else if (kind === 3) {
            reader.byte();
            reader.byte();
        } else if (kind === 4) {
            reader.byte();
            reader.u32();
        }
    }
    return functions;
}

function readFunctionNames(reader, end, names) {
    while (reader.position < end) {
        const id = reader.byte();
        const size = reader.u32();
        const next = reader.position + size;
        if (id === 1) {
            const count = reader.u32();
            for (let i = 0; i < count; ++i) {
                const index = reader.u32();
                names.set(index, reader.name());
            }
        }
        reader.position = next;
    }
}

const reader = new Reader(bytes, 8);
const sections = [];
const bodySizes = [];
const names = new Map();
let importedFunctions = 0;
while (reader.position < bytes.length) {
    const id = reader.byte();
    const size = reader.u32();
    const start = reader.position;
    const end = start + size;
    let label = kSectionNames[id] ?? `section ${id}`;
    if (id === 0) {
        const customName = reader.name();
        label = `custom "${customName}"`;
        if (customName === "name") readFunctionNames(reader, end, names);
    } else if (id === 2) {
        importedFunctions = countImportedFunctions(reader, end);
    } else if (id === 10) {
        const count = reader.u32();
        for (let i = 0; i < count; ++i) {
            const bodySize = reader.u32();
            bodySizes.push(bodySize);
            reader.position += bodySize;
        }
    }
    sections.push({ label, size, packed: gzipSync(bytes.subarray(start, end), { level: 9 }).length });
    reader.position = end;
}

const pad = (text, width) => String(text).padStart(width);
console.log("section sizes (bytes, and each gzip -9 on its own)");
for (const { label, size, packed } of sections) {
    console.log(`${pad(size, 10)} ${pad(packed, 9)}  ${label}`);
}

const functions = bodySizes.map((size, i) => ({
    size,
    name: names.get(importedFunctions + i) ?? `function ${importedFunctions + i}`,
}));
functions.sort((a, b) => b.size - a.size);
const codeTotal = bodySizes.reduce((sum, size) => sum + size, 0);
console.log(`\n${functions.length} functions, ${codeTotal} code bytes; the largest:`);
for (const { size, name } of functions.slice(0, Number(topFunctionsArg))) {
    console.log(`${pad(size, 8)}  ${name.slice(0, 150)}`);
}

// A function's prefix: its namespaces and class, up to the first "(" or template argument list,
// less the last name (the function itself).
function prefixOf(name) {
    const plain = name.replace(/^(void|bool|int|auto|char|float|double|unsigned|long|std::[\w:]+)\s+/, "");
    const cut = plain.search(/[(<]/);
    const head = cut < 0 ? plain : plain.slice(0, cut);
    const parts = head.split("::");
    return parts.length > 1 ? parts.slice(0, -1).join("::") : "(global)";
}
const byPrefix = new Map();
for (const { size, name } of functions) {
    const prefix = prefixOf(name);
    const entry = byPrefix.get(prefix) ?? { size: 0, count: 0 };
    entry.size += size;
    entry.count += 1;
    byPrefix.set(prefix, entry);
}
const prefixes = [...byPrefix.entries()].sort((a, b) => b[1].size - a[1].size);
console.log("\ncode bytes per prefix (functions):");
for (const [prefix, { size, count }] of prefixes.slice(0, Number(topPrefixesArg))) {
    console.log(`${pad(size, 8)} ${pad(`(${count})`, 7)}  ${prefix.slice(0, 120)}`);
}
