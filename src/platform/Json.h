#pragma once

// The JSON layer in one include: the value, the reader and the writer.
#include "platform/JsonReader.h"
#include "platform/JsonValue.h"
#include "platform/JsonWriter.h"
