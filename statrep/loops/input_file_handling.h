// The input of one run: the X12 reader, envelope validation, the response store and the loop
// parser, held together.
#pragma once

#include "statrep/errors/run_errors.h"
#include "statrep/loops/loop_parser.h"
#include "statrep/loops/response_store.h"
#include "statrep/reader/envelope.h"
#include "statrep/reader/x12_reader.h"

namespace statrep {

// One instance per run: the reader with its counters, the envelope values with the
// transaction kind, the response store, whose values outlive files in directory mode, and the
// loop parser with its current loop level.
class InputFileHandling {
public:
    explicit InputFileHandling(RunErrors& errors)
        : errors_(errors),
          reader_(errors),
          envelope_(reader_, errors),
          store_(reader_),
          loops_(reader_, envelope_, store_, errors) {}
    InputFileHandling(const InputFileHandling&) = delete;
    InputFileHandling& operator=(const InputFileHandling&) = delete;

    RunErrors& Errors() { return errors_; }
    X12Reader& Reader() { return reader_; }
    Envelope& Envelopes() { return envelope_; }
    ResponseStore& Store() { return store_; }
    LoopParser& Loops() { return loops_; }

private:
    RunErrors& errors_;
    X12Reader reader_;
    Envelope envelope_;
    ResponseStore store_;
    LoopParser loops_;
};

}  // namespace statrep
