#pragma once

// The create() convention of nodes: allocate, init(); on failure delete and return null, otherwise
// hand the object to reference counting (autorelease) and return it.
#ifndef CREATE_FUNC
#define CREATE_FUNC(TYPE)      \
  static TYPE* create() {      \
    TYPE* object = new TYPE(); \
    if (!object->init()) {     \
      delete object;           \
      return nullptr;          \
    }                          \
    object->autorelease();     \
    return object;             \
  }
#endif
