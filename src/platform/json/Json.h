#pragma once

// The JSON layer in one include: the value, the reader and the writer.
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/json/JsonWriter.h"
