/*
 * Gives each plain house model a component type of its own, which HouseTypes.cpp registers under
 * the same name, while all behaviour and fields come from House.
 */
#pragma once
// The house models with no behaviour of their own.
#include "housing/house/House.h"

class House_Apple : public House {
 public:
  // Visit is a template and so cannot be virtual: each model hides House's version and must
  // forward to it, or the fields of House would not be visited. A field added to one model needs
  // its own v call next to the forwarding one.
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};

class House_Camping : public House {
 public:
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};

class House_Catworld : public House {
 public:
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};

class House_Chess : public House {
 public:
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};

class House_EventRelease : public House {
 public:
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};

class House_Orchard : public House {
 public:
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};

class House_Primitive : public House {
 public:
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};

class House_Restaurant : public House {
 public:
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};

class House_Spring : public House {
 public:
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};

class House_Sunflower : public House {
 public:
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};

class House_Tent : public House {
 public:
  template <class V>
  void Visit(V& v) {
    House::Visit(v);
  }
};
