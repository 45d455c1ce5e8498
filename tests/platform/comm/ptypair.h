#pragma once
#include <QByteArray>
#include <QString>

#include <chrono>

namespace testpty {

// A pseudo-terminal standing in for a timing device: the test writes to
// the master side, the program opens the slave through a COM port name.
class PtyPair {
  public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    QString slavePath() const { return slavePath_; }
    // Maps comName to the slave (see mapPortTo).
    void mapPort(const QString& comName) const;
    void write(const QByteArray& bytes) const;
    // One byte at a time, `perByte` apart, as a line at a given baud rate arrives.
    void writePaced(const QByteArray& bytes, std::chrono::microseconds perByte) const;
    // Hangs the line up, as unplugging the device does.
    void closeMaster();

  private:
    int master_ = -1;
    QString slavePath_;
};

// Writes ports.ini in the (isolated) settings folder: comName -> devicePath.
void mapPortTo(const QString& comName, const QString& devicePath);

// Time one character takes on the line at a rate (8N1: ten bits).
std::chrono::microseconds characterTime(int baud);

}  // namespace testpty
