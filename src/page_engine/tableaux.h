// Tableaux à bornes (numérotés à partir de 1 comme les données du système),
// textes courts de N caractères au plus, ensembles de petits entiers.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>

// Tableau d'indices Premier..Dernier. Un indice hors des bornes ne lit et
// n'écrit jamais hors du tableau : il donne un élément de rebut remis à zéro.
template <class T, int Premier, int Dernier>
class Ttableau {
 public:
  static constexpr int premier = Premier;
  static constexpr int dernier = Dernier;
  static constexpr int taille = Dernier - Premier + 1;

  T& operator[](int i) {
    if (i < Premier || i > Dernier) {
      rebut_ = T{};
      return rebut_;
    }
    return v_[i - Premier];
  }
  const T& operator[](int i) const {
    if (i < Premier || i > Dernier) {
      rebut_ = T{};
      return rebut_;
    }
    return v_[i - Premier];
  }
  static constexpr bool Contient(int i) { return i >= Premier && i <= Dernier; }
  void Remplir(const T& valeur) {
    for (T& x : v_) x = valeur;
  }
  T* begin() { return v_; }
  T* end() { return v_ + taille; }
  const T* begin() const { return v_; }
  const T* end() const { return v_ + taille; }

 private:
  T v_[taille]{};
  mutable T rebut_{};
};

// Texte court : garde ses N premiers caractères (string[N]).
template <std::size_t N>
class TtexteCourt {
 public:
  static constexpr std::size_t capacite = N;
  TtexteCourt() = default;
  TtexteCourt(const std::string& s) : s_(s.substr(0, N)) {}
  TtexteCourt(const char* s) : TtexteCourt(std::string(s ? s : "")) {}
  TtexteCourt& operator=(const std::string& s) {
    s_ = s.substr(0, N);
    return *this;
  }
  TtexteCourt& operator=(const char* s) { return *this = std::string(s ? s : ""); }
  operator const std::string&() const { return s_; }
  const std::string& str() const { return s_; }
  const char* c_str() const { return s_.c_str(); }
  std::size_t size() const { return s_.size(); }
  bool empty() const { return s_.empty(); }
  friend bool operator==(const TtexteCourt& a, const TtexteCourt& b) { return a.s_ == b.s_; }
  friend bool operator==(const TtexteCourt& a, const std::string& b) { return a.s_ == b; }
  friend bool operator==(const TtexteCourt& a, const char* b) { return a.s_ == b; }

 private:
  std::string s_;
};

// Le texte court de la plupart des routines : 120 caractères au plus.
constexpr std::size_t longueurTexteCourt = 120;
inline std::string Court(const std::string& s) { return s.substr(0, longueurTexteCourt); }

// Ensemble d'entiers Premier..Dernier (set of).
template <int Premier, int Dernier>
class Tensemble {
 public:
  Tensemble() = default;
  Tensemble(std::initializer_list<int> elements) {
    for (int e : elements) Ajouter(e);
  }
  static Tensemble Intervalle(int de, int a) {
    Tensemble r;
    for (int i = de; i <= a; ++i) r.Ajouter(i);
    return r;
  }
  bool Contient(int e) const { return e >= Premier && e <= Dernier && b_.test(std::size_t(e - Premier)); }
  void Ajouter(int e) {
    if (e >= Premier && e <= Dernier) b_.set(std::size_t(e - Premier));
  }
  void Retirer(int e) {
    if (e >= Premier && e <= Dernier) b_.reset(std::size_t(e - Premier));
  }
  bool Vide() const { return b_.none(); }
  void Vider() { b_.reset(); }
  friend bool operator==(const Tensemble&, const Tensemble&) = default;

 private:
  std::bitset<std::size_t(Dernier - Premier + 1)> b_;
};
