/*
 * Joins the stream reader and writer to the graph code: encoding builds a tree and writes it,
 * decoding reads a graph and binds its root to a record.
 */
#include "foundation/saves/codec/record_codec.h"

#include "foundation/nrbf/stream_reader.h"
#include "foundation/nrbf/stream_writer.h"
#include "foundation/saves/codec/graph_binder.h"
#include "foundation/saves/codec/graph_builder.h"
#include "foundation/saves/codec/save_file_classes.h"
#include "foundation/saves/records/record_catalogue.h"

namespace Core {

namespace {

// The callback lets the reader ask, by name, whether a class may appear in a save.
nrbf::Graph ReadSaveStream(std::string_view bytes) {
    return nrbf::ReadStream(bytes, [](std::string_view name) { return IsSaveFileClass(name); });
}

}  // namespace

std::string EncodeRecord(const Serializable& record) {
    return nrbf::WriteStream(*BuildWriteGraph(record), kSaveLibraryName);
}

void DecodeRecordInto(std::string_view bytes, Serializable& record) {
    nrbf::Graph graph = ReadSaveStream(bytes);
    BindGraph(graph, graph.Root(), record);
}

// The root's class name picks the catalogue entry, whose make() supplies an empty record of the
// right type for BindGraph to fill.
std::unique_ptr<VN_SavingSystem_SaveData> DecodeAnyRecord(std::string_view bytes) {
    nrbf::Graph graph = ReadSaveStream(bytes);
    const nrbf::ReadObject& root = graph.Root();
    const SaveRecordKind* kind = FindSaveRecordKind(root.layout->name);
    if (!kind) {
        throw nrbf::NrbfError("the stream's root '" + root.layout->name + "' is not a save record");
    }
    auto record = kind->make();
    BindGraph(graph, root, *record);
    return record;
}

}  // namespace Core
