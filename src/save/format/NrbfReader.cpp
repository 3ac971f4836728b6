// The MS-NRBF parser. Recursion is bounded by kMaxDepth, allocations by the bytes actually present (primitive
// arrays, strings, member lists) or by kMaxSlots (object arrays, whose null runs cost a few bytes each).
#include "save/format/NrbfReader.h"

#include <cstring>

#include "save/format/SaveError.h"

namespace vork::nrbf {
namespace {

// Being noreturn, it lets the callers' switch defaults end without a return value.
[[noreturn]] void Fail(const std::string& what) { throw SaveError("malformed stream: " + what); }

// One forward pass over the bytes. Run reads the header, then top-level records up to MessageEnd;
// ReadElement dispatches on the record type, and the class and array readers call back into it for
// nested values. An object enters graph_ once its contents are read, so nested objects come before
// the one that holds them, and the holder keeps only their ids. Ids are not resolved during the
// pass, because a reference may come before the object it names.
class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, const UntypedSchema& schema) : in_(bytes), schema_(schema) {}

  Graph Run() {
    if (ReadRecordType() != RecordType::SerializedStreamHeader) Fail("no stream header");
    graph_.rootId = I32();
    I32();  // header id, unused
    const std::int32_t major = I32();
    const std::int32_t minor = I32();
    if (major != 1 || minor != 0) Fail("unsupported format version");
    for (;;) {
      const RecordType type = ReadRecordType();
      // Bytes after MessageEnd are left unread.
      if (type == RecordType::MessageEnd) break;
      const Element e = ReadElement(type, 0);
      // Objects come back from ReadElement as a Reference, so this turns away null runs and boxed
      // primitives, which nothing at the top level could hold.
      if (e.nulls != 0 || e.value.tag != Value::Tag::Reference) Fail("a top-level record is no object");
    }
    // Possible only at the end: the header names the root id before any object has been read.
    if (graph_.Find(graph_.rootId) == nullptr) Fail("the root object is missing");
    // The move is needed because graph_ is a member; a plain return would copy the whole graph.
    return std::move(graph_);
  }

 private:
  // A record read where a value is expected: a value, or a run of nulls (arrays only).
  struct Element {
    Value value;
    // 0 means that value is the element, which includes a single null as a default Value. Above 0
    // it is the length of a null run, and value carries nothing.
    std::int32_t nulls = 0;
  };

  // Cannot wrap: pos_ moves forward only after Need has confirmed the bytes, so it never passes
  // the size.
  std::size_t Remaining() const { return in_.size() - pos_; }

  void Need(std::size_t n) const {
    // Compares with what is left instead of adding n to pos_, a sum that a huge n could overflow.
    if (Remaining() < n) Fail("unexpected end of data");
  }

  std::uint8_t U8() {
    Need(1);
    return in_[pos_++];
  }

  // Assembles n bytes (at most 8), lowest first, whatever the host's byte order: 2C 01 00 00 gives
  // 0x12C, which is 300.
  std::uint64_t Le(int n) {
    Need(static_cast<std::size_t>(n));
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(in_[pos_ + static_cast<std::size_t>(i)]) << (8 * i);
    pos_ += static_cast<std::size_t>(n);
    return v;
  }

  // Goes through the unsigned 32-bit value so that the top bit becomes the sign: FF FF FF FF gives
  // -1.
  std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Le(4))); }

  std::int32_t Count(const char* what) {
    const std::int32_t n = I32();
    if (n < 0) Fail(std::string("negative ") + what);
    return n;
  }

  // Only 0 is refused; negative ids pass.
  std::int32_t ObjectId() {
    const std::int32_t id = I32();
    if (id == 0) Fail("object id 0");
    return id;
  }

  RecordType ReadRecordType() { return static_cast<RecordType>(U8()); }

  // The length comes in groups of seven bits, lowest first, with the high bit set while more
  // follow: AC 02 gives 0x2C + (2 << 7) = 300.
  std::string LengthPrefixed() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("string length prefix too long");
      const std::uint8_t b = U8();
      // The fifth byte has room for three bits only, which caps the length at 0x7FFFFFFF. The test
      // also refuses a set continuation bit, so the prefix ends here at the latest.
      if (shift == 28 && b > 0x07) Fail("string length out of range");
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (length > 0x7FFF'FFFFu) Fail("string length out of range");
    Need(length);
    std::string s(reinterpret_cast<const char*>(in_.data() + pos_), length);
    pos_ += length;
    return s;
  }

  // One budget for the whole stream, shared by class members and object array elements. slots_
  // never exceeds kMaxSlots, so the subtraction cannot wrap. Call it before reserving the memory
  // it accounts for.
  void TakeSlots(std::size_t n) {
    if (n > kMaxSlots - slots_) Fail("too many values in one stream");
    slots_ += n;
  }

  std::size_t AddObject(std::int32_t id, Object object) {
    if (graph_.byId.contains(id)) Fail("object id " + std::to_string(id) + " defined twice");
    graph_.objects.push_back(std::move(object));
    // Stores an index, which stays valid when the vector grows; a pointer to an object may not
    // survive the next AddObject.
    graph_.byId.emplace(id, graph_.objects.size() - 1);
    return graph_.objects.size() - 1;
  }

  static Value Ref(std::int32_t id) {
    Value v;
    v.tag = Value::Tag::Reference;
    v.ref = id;
    return v;
  }

  // String and Null pass here because they are known codes, but no caller can read a value of
  // them, so each caller refuses them itself.
  PrimitiveType ReadPrimitiveType() {
    const auto t = static_cast<PrimitiveType>(U8());
    switch (t) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
      case PrimitiveType::Char:
      case PrimitiveType::Decimal:
      case PrimitiveType::Double:
      case PrimitiveType::Int16:
      case PrimitiveType::Int32:
      case PrimitiveType::Int64:
      case PrimitiveType::SByte:
      case PrimitiveType::Single:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
      case PrimitiveType::UInt16:
      case PrimitiveType::UInt32:
      case PrimitiveType::UInt64:
      case PrimitiveType::String:
      case PrimitiveType::Null: return t;
      default: Fail("unknown primitive type " + std::to_string(static_cast<int>(t)));
    }
  }

  // A primitive value without a record header. Char and Decimal are read and dropped: the game has none.
  Value Primitive(PrimitiveType type) {
    Value v;
    v.tag = Value::Tag::Primitive;
    v.primitive = type;
    switch (type) {
      case PrimitiveType::Char: {
        const std::uint8_t lead = U8();
        // The UTF-8 lead byte tells how many bytes follow: E2 means 2 more, 3 in all. They must be
        // skipped exactly, or the next value would be read from the wrong place.
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        Need(static_cast<std::size_t>(extra));
        pos_ += static_cast<std::size_t>(extra);
        return v;
      }
      // The format stores a Decimal as length-prefixed text, so reading a string moves past it.
      case PrimitiveType::Decimal: LengthPrefixed(); return v;
      // SByte, Int16 and Int32 are sign-extended to 64 bits: an Int16 of FE FF becomes
      // 0xFFFFFFFFFFFFFFFE, still -2 when read as signed. The types handled below keep their
      // stored bits, floating-point patterns included.
      case PrimitiveType::SByte: v.bits = static_cast<std::uint64_t>(static_cast<std::int8_t>(U8())); return v;
      case PrimitiveType::Int16:
        v.bits = static_cast<std::uint64_t>(static_cast<std::int16_t>(static_cast<std::uint16_t>(Le(2))));
        return v;
      case PrimitiveType::Int32: v.bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(I32())); return v;
      default: break;
    }
    const int size = PrimitiveSize(type);
    if (size == 0) Fail("a value of primitive type " + std::to_string(static_cast<int>(type)));
    v.bits = Le(size);
    return v;
  }

  // Reads what follows a type's kind byte: a primitive code, a class name, or a class name and
  // library id. The last four kinds have nothing more, so no byte may be consumed for them.
  MemberType ReadTypeInfo(BinaryType binaryType) {
    MemberType t;
    t.binaryType = binaryType;
    switch (binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = ReadPrimitiveType();
        if (t.primitive == PrimitiveType::String || t.primitive == PrimitiveType::Null)
          Fail("bad primitive member type");
        break;
      case BinaryType::SystemClass: t.className = LengthPrefixed(); break;
      case BinaryType::Class:
        t.className = LengthPrefixed();
        t.libraryId = I32();
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray: break;
      default: Fail("unknown binary type " + std::to_string(static_cast<int>(binaryType)));
    }
    return t;
  }

  BinaryType ReadBinaryType() {
    const auto t = static_cast<BinaryType>(U8());
    if (static_cast<std::uint8_t>(t) > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      Fail("unknown binary type " + std::to_string(static_cast<int>(t)));
    }
    return t;
  }

  void CheckDepth(int depth) const {
    if (depth > kMaxDepth) Fail("records nested too deeply");
  }

  // Reads a class record's metadata. Untyped records take their member types from the schema.
  std::int32_t ReadClassInfo(bool typed, bool hasLibrary, std::int32_t& id) {
    // The object's id leaves through the parameter; the return value is the position of the new
    // entry in graph_.classes.
    id = ObjectId();
    ClassInfo info;
    info.name = LengthPrefixed();
    const std::int32_t count = Count("member count");
    if (count > kMaxMembers) Fail("too many members in class " + info.name);
    Need(static_cast<std::size_t>(count));  // each name takes at least its length byte
    info.memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) info.memberNames.push_back(LengthPrefixed());
    info.memberTypes.resize(static_cast<std::size_t>(count));
    if (typed) {
      Need(static_cast<std::size_t>(count));
      std::vector<BinaryType> kinds(static_cast<std::size_t>(count));
      // The stream holds all kind bytes first and only then the details, hence two passes: an
      // Int32 member followed by a String member is stored as 00 01, then 08.
      for (auto& k : kinds) k = ReadBinaryType();
      for (std::size_t i = 0; i < kinds.size(); ++i) info.memberTypes[i] = ReadTypeInfo(kinds[i]);
    } else {
      for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
        // With no schema given, an untyped class passes only if it has no members.
        auto t = schema_ ? schema_(info.name, info.memberNames[i]) : std::nullopt;
        if (!t) Fail("member " + info.memberNames[i] + " of class " + info.name + " has no type");
        info.memberTypes[i] = std::move(*t);
      }
    }
    if (hasLibrary) I32();  // library id: classes are matched by name whatever their library
    graph_.classes.push_back(std::move(info));
    return static_cast<std::int32_t>(graph_.classes.size() - 1);
  }

  Value ReadClassBody(std::int32_t id, std::int32_t classIndex, int depth) {
    CheckDepth(depth);
    const std::size_t count = graph_.classes[static_cast<std::size_t>(classIndex)].memberTypes.size();
    // Counted before the reserve, since a ClassWithId record of 9 bytes can claim up to
    // kMaxMembers values.
    TakeSlots(count);
    Object obj;
    obj.kind = Object::Kind::Class;
    obj.classIndex = classIndex;
    obj.values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      // Copy: reading nested records may grow the class list and move its entries.
      const MemberType type = graph_.classes[static_cast<std::size_t>(classIndex)].memberTypes[i];
      obj.values.push_back(ReadMemberValue(type, depth + 1));
    }
    AddObject(id, std::move(obj));
    return Ref(id);
  }

  Value ReadMemberValue(const MemberType& type, int depth) {
    // A primitive member is stored bare, without a record type byte. Any other member is a full
    // record, even when it is null.
    if (type.binaryType == BinaryType::Primitive) return Primitive(type.primitive);
    const Element e = ReadElement(ReadRecordType(), depth);
    if (e.nulls != 0) Fail("a null run outside an array");
    return e.value;
  }

  Value ReadPrimitiveArray(std::int32_t id, std::int32_t length, PrimitiveType type) {
    Object obj;
    obj.kind = Object::Kind::PrimitiveArray;
    obj.primitive = type;
    obj.length = length;
    const int size = PrimitiveSize(type);
    if (size > 0) {
      const std::size_t bytes = static_cast<std::size_t>(length) * static_cast<std::size_t>(size);
      Need(bytes);
      // Kept as the stored little-endian bytes, not decoded: three Int32 elements copy 12 bytes.
      obj.raw.assign(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                     in_.begin() + static_cast<std::ptrdiff_t>(pos_ + bytes));
      pos_ += bytes;
    } else {
      if (type == PrimitiveType::String || type == PrimitiveType::Null) Fail("bad primitive array type");
      Need(static_cast<std::size_t>(length));  // at least one byte per element
      // Char and Decimal elements are only read past, so the object keeps its length while raw
      // stays empty.
      for (std::int32_t i = 0; i < length; ++i) Primitive(type);
    }
    AddObject(id, std::move(obj));
    return Ref(id);
  }

  Value ReadObjectArray(std::int32_t id, std::int32_t length, bool singleZeroBased, int depth) {
    CheckDepth(depth);
    TakeSlots(static_cast<std::size_t>(length));
    Object obj;
    obj.kind = Object::Kind::ObjectArray;
    obj.length = length;
    obj.singleZeroBased = singleZeroBased;
    obj.values.reserve(static_cast<std::size_t>(length));
    // Each round adds at least one value, because ReadElement refuses empty null runs, so the loop
    // ends.
    while (static_cast<std::int32_t>(obj.values.size()) < length) {
      const Element e = ReadElement(ReadRecordType(), depth + 1);
      if (e.nulls == 0) {
        obj.values.push_back(e.value);
        continue;
      }
      // With length 5 and two values read, a run of 3 fits and a run of 4 fails.
      if (e.nulls > length - static_cast<std::int32_t>(obj.values.size())) Fail("null run past the array's end");
      // The added default Values are the same as what a single ObjectNull yields.
      obj.values.resize(obj.values.size() + static_cast<std::size_t>(e.nulls));
    }
    AddObject(id, std::move(obj));
    return Ref(id);
  }

  Value ReadBinaryArray(int depth) {
    const std::int32_t id = ObjectId();
    const auto shape = static_cast<BinaryArrayType>(U8());
    if (static_cast<std::uint8_t>(shape) > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
      Fail("unknown array shape");
    const std::int32_t rank = Count("array rank");
    if (rank < 1 || rank > 32) Fail("array rank out of range");
    std::int64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
      // Both factors are at most INT32_MAX, so the 64-bit product cannot overflow before the test.
      // Dimensions are flattened: 3 by 4 gives 12 elements.
      total *= Count("array length");
      if (total > static_cast<std::int64_t>(INT32_MAX)) Fail("array too large");
    }
    bool zeroBased = true;
    const bool offset = shape == BinaryArrayType::SingleOffset || shape == BinaryArrayType::JaggedOffset ||
                        shape == BinaryArrayType::RectangularOffset;
    if (offset) {
      for (std::int32_t i = 0; i < rank; ++i) zeroBased = zeroBased && I32() == 0;
    }
    const MemberType element = ReadTypeInfo(ReadBinaryType());
    // Jagged and rectangular shapes never count as single, even with rank 1.
    const bool single = rank == 1 && (shape == BinaryArrayType::Single || shape == BinaryArrayType::SingleOffset);
    const auto length = static_cast<std::int32_t>(total);
    // The element type only decides between packed primitives and one record per element; its
    // class name is not kept or compared with the elements.
    if (element.binaryType == BinaryType::Primitive) {
      Value v = ReadPrimitiveArray(id, length, element.primitive);
      // The last object is the array just added, since primitive elements add no objects of their
      // own.
      graph_.objects.back().singleZeroBased = single && zeroBased;
      return v;
    }
    return ReadObjectArray(id, length, single && zeroBased, depth);
  }

  // Any record that stands for a value: objects (added to the graph and returned as a reference),
  // references, nulls and boxed primitives. Library records before it are taken on the way.
  Element ReadElement(RecordType type, int depth) {
    CheckDepth(depth);
    // A loop, not recursion, so a row of library records uses no depth.
    while (type == RecordType::BinaryLibrary) {
      I32();
      LengthPrefixed();
      type = ReadRecordType();
    }
    Element e;
    switch (type) {
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembers: {
        const bool typed =
            type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
        const bool hasLibrary = type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers;
        std::int32_t id = 0;
        const std::int32_t classIndex = ReadClassInfo(typed, hasLibrary, id);
        e.value = ReadClassBody(id, classIndex, depth);
        return e;
      }
      case RecordType::ClassWithId: {
        const std::int32_t id = ObjectId();
        // The second id names an earlier object of the same class, whose member names and types
        // are reused instead of being stored again. Only its classIndex is passed on, by value:
        // reading the body can grow the object list and leave meta dangling, so do not use meta
        // after that call.
        const Object* meta = graph_.Find(I32());
        if (meta == nullptr || meta->kind != Object::Kind::Class) Fail("class metadata id refers to no class");
        e.value = ReadClassBody(id, meta->classIndex, depth);
        return e;
      }
      case RecordType::BinaryObjectString: {
        const std::int32_t id = ObjectId();
        Object obj;
        obj.kind = Object::Kind::String;
        obj.text = LengthPrefixed();
        AddObject(id, std::move(obj));
        e.value = Ref(id);
        return e;
      }
      case RecordType::BinaryArray: e.value = ReadBinaryArray(depth); return e;
      case RecordType::ArraySinglePrimitive: {
        // Id and length go into locals because the stream order is id, length, type, and C++ does
        // not fix the order in which arguments are evaluated.
        const std::int32_t id = ObjectId();
        const std::int32_t length = Count("array length");
        e.value = ReadPrimitiveArray(id, length, ReadPrimitiveType());
        return e;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const std::int32_t id = ObjectId();
        const std::int32_t length = Count("array length");
        e.value = ReadObjectArray(id, length, true, depth);
        return e;
      }
      case RecordType::MemberPrimitiveTyped: {
        const PrimitiveType t = ReadPrimitiveType();
        if (t == PrimitiveType::String || t == PrimitiveType::Null) Fail("bad boxed primitive type");
        e.value = Primitive(t);
        return e;
      }
      // The target is not looked up here; it may still lie ahead in the stream.
      case RecordType::MemberReference: e.value = Ref(ObjectId()); return e;
      case RecordType::ObjectNull: return e;
      case RecordType::ObjectNullMultiple256:
        e.nulls = U8();
        // A count of 0 would look like an ordinary value to the callers, so it is refused here.
        if (e.nulls == 0) Fail("empty null run");
        return e;
      case RecordType::ObjectNullMultiple:
        e.nulls = Count("null count");
        if (e.nulls == 0) Fail("empty null run");
        return e;
      // This also catches a MessageEnd or a second stream header where a value is due.
      default: Fail("unexpected record type " + std::to_string(static_cast<int>(type)));
    }
  }

  std::span<const std::uint8_t> in_;
  // A reference, like the view above it: the caller's schema and bytes must outlive the parser.
  const UntypedSchema& schema_;
  std::size_t pos_ = 0;
  std::size_t slots_ = 0;
  Graph graph_;
};

}  // namespace

// The parser lives only for this call, so neither argument is held afterwards. Malformed input
// leaves as SaveError, and no partial graph is returned.
Graph ReadGraph(std::span<const std::uint8_t> bytes, const UntypedSchema& schema) {
  return Parser(bytes, schema).Run();
}

}  // namespace vork::nrbf
