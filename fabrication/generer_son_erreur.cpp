// Fabrique le son d'erreur du programme : deux notes descendantes, brèves,
// en WAV PCM 16 bits mono à 22050 Hz.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
// Builds two notes of samples in memory, then writes a WAV header and those samples to the path
// given as first argument. The samples come first because both sizes in the header depend on their
// count. The two small writers emit the lowest byte first, whatever the machine's own byte order.
void ecrire32(std::FILE* f, uint32_t v) {
  unsigned char o[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  std::fwrite(o, 1, 4, f);
}
void ecrire16(std::FILE* f, uint16_t v) {
  unsigned char o[2] = {uint8_t(v), uint8_t(v >> 8)};
  std::fwrite(o, 1, 2, f);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const int frequence = 22050;
  std::vector<int16_t> echantillons;
  const double notes[2] = {440.0, 311.1};
  for (double f : notes) {
    const int n = frequence * 16 / 100;
    for (int i = 0; i < n; ++i) {
      double t = double(i) / frequence;
      // enveloppe courte pour éviter les claquements
      double env = std::min(1.0, std::min(i, n - i) / 400.0);
      double v = std::sin(2 * M_PI * f * t) + 0.3 * std::sin(6 * M_PI * f * t);
      // The two sines sum to at most 1.3 in magnitude, so the scaled value stays within 11700 and
      // fits in int16_t.
      echantillons.push_back(int16_t(v * env * 9000));
    }
  }
  std::FILE* sortie = std::fopen(argv[1], "wb");
  if (!sortie) return 1;
  const uint32_t octets = uint32_t(echantillons.size() * 2);
  std::fwrite("RIFF", 1, 4, sortie);
  // The RIFF size leaves out its own first 8 bytes: 2 * 3528 samples make 14112 data bytes, hence
  // 14148 here.
  ecrire32(sortie, 36 + octets);
  std::fwrite("WAVEfmt ", 1, 8, sortie);
  ecrire32(sortie, 16);
  ecrire16(sortie, 1);
  ecrire16(sortie, 1);
  ecrire32(sortie, frequence);
  ecrire32(sortie, frequence * 2);
  ecrire16(sortie, 2);
  ecrire16(sortie, 16);
  std::fwrite("data", 1, 4, sortie);
  ecrire32(sortie, octets);
  for (int16_t e : echantillons) ecrire16(sortie, uint16_t(e));
  return std::fclose(sortie) == 0 ? 0 : 1;
}
