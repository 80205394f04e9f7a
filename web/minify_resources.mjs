// Copies the game's resources for the web bundle's data file, each JSON file without the
// whitespace between its tokens (a tenth less to download once compressed); the notes (*.md)
// stay behind. Only whitespace outside strings goes: keys keep their order and numbers their
// spelling, and each copy is checked to read back as the same document.
// Usage: node web/minify_resources.mjs SOURCE_FOLDER TARGET_FOLDER
import { isDeepStrictEqual } from "node:util";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [source, target] = process.argv.slice(2);
if (!source || !target) {
    console.error("usage: node web/minify_resources.mjs SOURCE_FOLDER TARGET_FOLDER");
    process.exit(2);
}

const kWhitespace = new Set([" ", "\t", "\n", "\r"]);

function stripWhitespace(text) {
    let out = "";
    let inString = false;
    for (let i = 0; i < text.length; ++i) {
        const c = text[i];
        if (inString) {
            out += c;
            if (c === "\\") {
                out += text[++i];
            } else if (c === '"') {
                inString = false;
            }
        } else if (c === '"') {
            inString = true;
            out += c;
        } else if (!kWhitespace.has(c)) {
            out += c;
        }
    }
    return out;
}

function copyFolder(from, to) {
    mkdirSync(to, { recursive: true });
    for (const entry of readdirSync(from, { withFileTypes: true })) {
        const path = join(from, entry.name);
        if (entry.isDirectory()) {
            copyFolder(path, join(to, entry.name));
        } else if (entry.name.endsWith(".json")) {
            const text = readFileSync(path, "utf8");
            const small = stripWhitespace(text);
            if (!isDeepStrictEqual(JSON.parse(small), JSON.parse(text))) {
                throw new Error(`${path}: the copy without whitespace reads differently`);
            }
            writeFileSync(join(to, entry.name), small);
        } else if (!entry.name.endsWith(".md")) {
            copyFileSync(path, join(to, entry.name));
        }
    }
}

// Afresh each time, so a resource removed from the source leaves the bundle too.
rmSync(target, { recursive: true, force: true });
copyFolder(source, target);
